// What Orbi says at the first visit to the inventory.
local tutorial = import 'lib/tutorial.libsonnet';

tutorial.script('avatar', [
  {
    en: 'These are your cards. Tap one and press EQUIP: the higher its grade, the higher you score.',
    ko: '보유한 카드예요. 골라서 장착해 보세요. 등급이 높을수록 점수가 올라요.',
    ja: 'カードを選んで装備しましょう。\nグレードが高いほどスコアが伸びます。',
    face: 'smile',
    at: [312, 394],
  },
  {
    en: 'The equipped card gains EXP as you play. Two full cards alike can fuse into the next grade!',
    ko: '장착한 카드는 경험치를 얻어요. 가득 찬 같은 카드 두 장은 다음 등급으로 합성할 수 있어요!',
    ja: '装備中はEXPが貯まります。\n満タンの同じカード2枚で合成できます！',
    face: 'laugh',
  },
])
