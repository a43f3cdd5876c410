// The interface texts of the generator and the inventory.
{
  'server/texts/avatar.json': {
    interface: {
      '53': { en: 'EXP', ko: '경험치', ja: 'EXP' },
      '92': {
        en: 'Equip a card to play with it and fill its EXP.',
        ko: '카드를 장착하고 플레이하면\n경험치가 쌓입니다.',
        ja: 'カードを装備してプレイすると\nEXPが貯まります。',
      },
      '93': { en: 'DETAILS', ko: '아바타 정보', ja: 'アバター情報' },
      '95': { en: 'Grade', ko: '등급', ja: 'グレード' },
      '97': { en: 'Plug-in', ko: '플러그인', ja: 'プラグイン' },
      '103': {
        en: 'It takes a card of the same avatar and grade, with full EXP.',
        ko: '아바타와 등급이 같고 경험치가\n가득 찬 카드가 필요합니다.',
        ja: '同じアバター・グレードで\nEXPが満タンのカードが必要です。',
      },
      '118': {
        en: 'The reel leaves four cards, and the roulette picks yours.\nThe higher its grade, the higher you score.',
        ko: '릴이 남긴 네 장의 카드 중 한 장을 룰렛이 고릅니다.\n등급이 높을수록 점수가 올라갑니다.',
        ja: 'リールに残った4枚から、ルーレットが1枚を選びます。\nグレードが高いほどスコアが伸びます。',
      },
      '119': { en: 'LAUNCH', ko: '가동', ja: '起動' },
      '123': { en: 'PICK UP', ko: '받기', ja: '受け取る' },
      '124': { en: 'RETRY', ko: '다시 돌리기', ja: 'もう一度' },
      '127': { en: 'Spin for an avatar at this price?', ko: '이 가격으로 아바타를 뽑을까요?', ja: 'この価格でアバターを抽選しますか？' },
      '250': { en: 'SYNTHESIS', ko: '아바타 합성', ja: 'アバター合成' },
      '251': {
        en: 'Success uses up both cards. Failure halves their EXP.\nThe cost is paid either way.',
        ko: '성공하면 두 카드가 사라지고, 실패하면 경험치가 절반이 됩니다.\n비용은 결과와 관계없이 소모됩니다.',
        ja: '成功すると2枚とも消費され、失敗するとEXPが半分になります。\n費用は結果にかかわらず必要です。',
      },
      '252': { en: 'SYNTHESIS COMPLETE!', ko: '합성 성공!', ja: '合成成功！' },
      '253': { en: 'SYNTHESIS FAILED', ko: '합성 실패', ja: '合成失敗' },
      '254': { en: 'Synthesis points', ko: '합성 포인트', ja: '合成ポイント' },
      '8101': { en: 'AVATAR GENERATOR', ko: '아바타 생성기', ja: 'アバタージェネレーター' },
      '8102': { en: 'GENERATE', ko: '생성', ja: '生成' },
      '8103': { en: 'Tap to roll, tap again to stop', ko: '누르면 돌고, 다시 누르면 멈춥니다', ja: 'タップで回転、もう一度タップで停止' },
      '8110': { en: 'Success rate', ko: '성공 확률', ja: '成功率' },
      '8111': { en: 'Cost', ko: '비용', ja: '費用' },
      '8112': {
        en: 'Two cards have become one of a higher grade.',
        ko: '두 카드가 더 높은 등급의 카드가 되었습니다.',
        ja: '2枚のカードが上のグレードの1枚になりました。',
      },
      '8113': {
        en: 'You keep both cards, with half their EXP.',
        ko: '두 카드는 남지만 경험치가 절반이 되었습니다.',
        ja: 'カードは2枚とも残り、EXPが半分になりました。',
      },
    },
  },
}
