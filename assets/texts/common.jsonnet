// The interface texts that more than one screen shows.
{
  'server/texts/common.json': {
    interface: {
      '37': { en: 'OK', ko: '확인', ja: 'OK' },
      '42': { en: 'NO', ko: '아니요', ja: 'いいえ' },
      '147': { en: 'PURCHASE', ko: '구매', ja: '購入' },
      '148': { en: 'CANCEL', ko: '취소', ja: 'キャンセル' },
      '200': { en: 'CHART', ko: '채보', ja: '譜面' },
      '202': { en: 'ACCURACY', ko: '정확도', ja: '精度' },
      '203': { en: 'SCORE', ko: '점수', ja: 'スコア' },
      '241': { en: 'PURCHASE COMPLETE', ko: '구매 완료', ja: '購入完了' },
    },
  },
}
