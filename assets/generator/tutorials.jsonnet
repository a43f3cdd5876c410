// What Orbi says at the first visit, launch, pick-up and retry.
local tutorial = import 'lib/tutorial.libsonnet';

tutorial.script('spindex1', [
  {
    en: 'This is the generator, where new avatars are born. Launch it with the button below!',
    ko: '여기는 새 아바타가 태어나는 생성기예요. 아래 버튼으로 가동해 보세요!',
    ja: 'ここは新しいアバターが生まれる場所。\n下のボタンで起動してね！',
    face: 'smile',
  },
])
+ tutorial.script('spindex', [
  {
    en: 'Press GENERATE and the reel rolls. Four cards stay, and the roulette picks yours.',
    ko: '생성을 누르면 릴이 돌아요. 남은 카드 네 장 중 한 장을 룰렛이 골라 줘요.',
    ja: '生成を押すとリールが回り、\n残った4枚からルーレットが1枚選びます。',
  },
  {
    en: 'It costs Form, but while you own just one card it is on the house!',
    ko: 'Form이 필요하지만, 카드가 한 장뿐일 때는 무료예요!',
    ja: 'Formが必要ですが、カードが1枚だけのときは無料です！',
    face: 'laugh',
  },
])
+ tutorial.script('circleOK', [
  {
    en: 'A new friend! Equip the card in the AVATARS tab to take it along when you play.',
    ko: '새 친구네요! 아바타 탭에서 카드를 장착하면 함께 플레이할 수 있어요.',
    ja: '新しい仲間です！\nアバタータブで装備すると一緒にプレイできます。',
    face: 'laugh',
  },
])
+ tutorial.script('retry', [
  {
    en: 'For some ZD this card is struck out for good and the roulette spins again. Twice at most!',
    ko: 'ZD를 내면 이 카드를 빼고 룰렛을 다시 돌려요. 최대 두 번까지예요!',
    ja: 'ZDを払うとこのカードを外して回し直せます。最大2回まで！',
    face: 'special',
  },
])
