// The interface texts that more than one screen shows.
{
  'server/texts/common.json': {
    interface: {
      '31': { en: 'Letters, digits, Hangul, kana or kanji', ko: '한글, 영문, 숫자, 가나, 한자 사용 가능', ja: '英数字・かな・漢字・ハングルが使えます' },
      '32': { en: '2 to 8 characters', ko: '2~8자', ja: '2～8文字' },
      '33': { en: 'That nickname is taken.', ko: '이미 사용 중인 닉네임입니다.', ja: 'その名前はすでに使われています。' },
      '34': { en: 'Use at most 8 characters.', ko: '8자 이하로 입력해 주세요.', ja: '8文字以内で入力してください。' },
      '35': { en: 'Use at least 2 characters.', ko: '2자 이상 입력해 주세요.', ja: '2文字以上で入力してください。' },
      '36': { en: 'Spaces and symbols cannot be used.', ko: '공백과 특수문자는 사용할 수 없습니다.', ja: '空白や記号は使えません。' },
      '37': { en: 'OK', ko: '확인', ja: 'OK' },
      '38': { en: 'CANCEL', ko: '취소', ja: 'キャンセル' },
      '42': { en: 'NO', ko: '아니요', ja: 'いいえ' },
      '128': {
        en: 'A purchase cannot be undone or refunded.',
        ko: '구매 후에는 취소하거나 환불할 수 없습니다.',
        ja: '購入後の取り消しや返金はできません。',
      },
      '141': { en: 'CONFIRM PURCHASE', ko: '구매 확인', ja: '購入の確認' },
      '147': { en: 'PURCHASE', ko: '구매', ja: '購入' },
      '148': { en: 'CANCEL', ko: '취소', ja: 'キャンセル' },
      '200': { en: 'CHART', ko: '채보', ja: '譜面' },
      '202': { en: 'ACCURACY', ko: '정확도', ja: '精度' },
      '203': { en: 'SCORE', ko: '점수', ja: 'スコア' },
      '234': {
        en: 'You do not have enough #var.\nCome back with more #var.',
        ko: '#var 잔액이 부족합니다.\n#var 잔액을 확인해 주세요.',
        ja: '#varが足りません。\n#varの残高を確認してください。',
      },
      '241': { en: 'PURCHASE COMPLETE', ko: '구매 완료', ja: '購入完了' },
      '243': { en: 'OK', ko: '확인', ja: 'OK' },
      '263': {
        en: 'All-charts pass\n#var days left',
        ko: '모든 채보 이용권\n#var일 남음',
        ja: '全譜面パス\n残り#var日',
      },
      '264': { en: 'All-songs pass\n#var days left', ko: '모든 곡 이용권\n#var일 남음', ja: '全曲パス\n残り#var日' },
    },
  },
}
