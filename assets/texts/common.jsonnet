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
      '147': { en: 'PURCHASE', ko: '구매', ja: '購入' },
      '148': { en: 'CANCEL', ko: '취소', ja: 'キャンセル' },
      '200': { en: 'CHART', ko: '채보', ja: '譜面' },
      '202': { en: 'ACCURACY', ko: '정확도', ja: '精度' },
      '203': { en: 'SCORE', ko: '점수', ja: 'スコア' },
      '241': { en: 'PURCHASE COMPLETE', ko: '구매 완료', ja: '購入完了' },
      '243': { en: 'OK', ko: '확인', ja: 'OK' },
    },
  },
}
