local tutorial = import 'lib/tutorial.libsonnet';

tutorial.script('dashInit', [
  {
    en: 'Your dashboard! The tabs lead to avatars, options and the shop.',
    ko: '여기가 대시보드예요! 왼쪽 탭에서 아바타, 설정, 상점을 열 수 있어요.',
    ja: 'ここがダッシュボード！タブから設定やショップを開けるよ。',
    face: 'smile',
    at: [112, 418],
  },
  {
    en: 'Your Form and ZD are always up here. Every play earns more Form.',
    ko: '가진 Form과 ZD는 위쪽에 보여요. 플레이할 때마다 Form을 얻어요.',
    ja: '持っているFormとZDはここ。\nプレイするたびにFormがもらえるよ。',
    at: [930, 588],
  },
  {
    en: 'Ready for music? This button takes you back to the songs.',
    ko: '다시 플레이하고 싶다면 이 버튼으로 곡 선택에 돌아가요.',
    ja: '遊びたくなったら、このボタンで選曲に戻ろう。',
    face: 'laugh',
    at: [112, 588],
  },
])
+ tutorial.script('profile', [
  {
    en: 'Win battles to earn RP. A full bar starts a promotion series!',
    ko: '배틀에서 이기면 RP를 얻어요. 게이지가 가득 차면 승급전이 시작돼요!',
    ja: 'バトルに勝ってRPを集めよう。ゲージが満タンで昇格戦！',
    face: 'smile',
    at: [624, 466],
  },
  {
    en: 'Here are your records. Hold a pass mark to see its days left.',
    ko: '플레이할수록 기록이 쌓여요. 이름 아래 아이콘을 누르면 남은 기간이 보여요.',
    ja: '記録はここ。パスのマークを長押しで残り日数がわかるよ。',
    at: [820, 260],
  },
])
+ tutorial.script('option', [
  {
    en: 'Notes too crowded? A higher speed spreads them out.',
    ko: '노트가 너무 빽빽한가요? 속도를 올리면 간격이 넓어져요.',
    ja: 'ノーツが詰まって見える？\nスピードを上げると間隔が広がるよ。',
    face: 'smile',
    at: [536, 484],
  },
  {
    en: 'If the notes arrive before the beat, move the sync to the right.',
    ko: '소리보다 노트가 먼저 도착한다면 싱크를 오른쪽으로 옮겨 보세요.',
    ja: '音よりノーツが先に届くなら、\nタイミングを右へ動かしてみて。',
    at: [434, 312],
  },
])
+ tutorial.script('shop', [
  {
    en: 'Welcome to the shop! Under RENDER you can turn ZD into Form.',
    ko: '상점에 오신 걸 환영해요! 렌더 탭에서 ZD로 Form을 살 수 있어요.',
    ja: 'ショップへようこそ！レンダーでZDをFormに交換できるよ。',
    face: 'laugh',
    at: [996, 520],
  },
  {
    en: 'Fancy a new name? You will find the nickname change under TOOLS.',
    ko: '새 이름이 필요하다면 도구 탭에서 닉네임을 바꿔 보세요.',
    ja: '名前を変えたいときは、ツールのニックネーム変更をどうぞ。',
    face: 'smile',
    at: [772, 520],
  },
])
