// The interface texts that more than one screen shows.
{
  'server/texts/common.json': {
    interface: {
      '200': { en: 'CHART', ko: '채보', ja: '譜面' },
      '202': { en: 'ACCURACY', ko: '정확도', ja: '精度' },
      '203': { en: 'SCORE', ko: '점수', ja: 'スコア' },
    },
  },
}
