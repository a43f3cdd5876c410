{
  'server/texts/result.json': {
    interface: {
      '213': { en: 'RATE THIS CHART', ko: '채보 평가', ja: '譜面を評価' },
      '285': { en: 'You have been promoted!', ko: '승급했습니다!', ja: '昇格しました！' },
      '286': {
        en: 'You have been demoted. Win it back!',
        ko: '강등되었습니다. 다시 도전하세요!',
        ja: '降格しました。取り返そう！',
      },
      '287': {
        en: 'I played #var [#var] on ORBITUNE!',
        ko: 'ORBITUNE에서 #var [#var] 플레이!',
        ja: 'ORBITUNEで #var [#var] をプレイ！',
      },
      '288': { en: 'Played by #var / #var', ko: '#var 님의 기록 / #var', ja: '#var さんの記録 / #var' },
      '290': {
        en: 'The result could not be shared.',
        ko: '결과를 공유하지 못했습니다.',
        ja: '結果をシェアできませんでした。',
      },
      '4161': { en: 'TAP TO CONTINUE', ko: '화면을 누르면 계속해요', ja: 'タップして次へ' },
      '4162': {
        en: 'THIS CHART NOW BEARS YOUR NAME',
        ko: '이 채보에 이름을 새겼어요',
        ja: 'この譜面に名前が刻まれました',
      },
      '4163': { en: 'YOU', ko: '나', ja: 'あなた' },
      '4164': { en: 'RIVAL', ko: '상대', ja: '相手' },
      '4165': { en: 'TO PLAY', ko: '남은 경기', ja: '残り試合' },
    },
  },
}
