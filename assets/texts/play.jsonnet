// What the play says when it has to be given up.
{
  'server/texts/play.json': {
    interface: {
      '4101': { en: 'Error', ko: '오류', ja: 'エラー' },
      '4102': { en: 'This chart could not be found.', ko: '채보를 찾을 수 없습니다.', ja: '譜面が見つかりませんでした。' },
      '4103': { en: 'The result could not be saved.', ko: '결과를 저장하지 못했습니다.', ja: '結果を保存できませんでした。' },
    },
  },
}
