// What the play says when it has to be given up, and while it loads.
{
  'server/texts/play.json': {
    interface: {
      '4101': { en: 'Error', ko: '오류', ja: 'エラー' },
      '4102': { en: 'This chart could not be found.', ko: '채보를 찾을 수 없습니다.', ja: '譜面が見つかりませんでした。' },
      '4103': { en: 'The result could not be saved.', ko: '결과를 저장하지 못했습니다.', ja: '結果を保存できませんでした。' },
      '4104': {
        en: 'The notes of this chart did not arrive. Please try again.',
        ko: '채보의 노트를 받지 못했습니다. 다시 시도해 주세요.',
        ja: '譜面のノーツを受け取れませんでした。もう一度お試しください。',
      },
      '4110': { en: 'ENTERING ORBIT', ko: '궤도 진입 중', ja: '軌道に進入中' },
      '4111': { en: 'INTERFACE', ko: '화면', ja: '画面' },
      '4112': { en: 'EFFECTS', ko: '효과', ja: 'エフェクト' },
      '4113': { en: 'MUSIC', ko: '음악', ja: '楽曲' },
    },
  },
}
