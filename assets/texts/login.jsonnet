// The interface texts of the login scene.
{
  'server/texts/login.json': {
    interface: {
      '4': { en: 'AVAILABLE', ko: '이용 가능', ja: '利用できます' },
      '5': { en: 'UNAVAILABLE', ko: '이용 불가', ja: '利用できません' },
      '12': {
        en: 'Keep your records in your Facebook account',
        ko: 'Facebook 계정에\n기록을 보관합니다',
        ja: 'Facebookアカウントに\n記録を保存します',
      },
      '13': {
        en: 'Keep your records in your Google account',
        ko: 'Google 계정에\n기록을 보관합니다',
        ja: 'Googleアカウントに\n記録を保存します',
      },
      '15': {
        en: 'Keep your records in your Twitter account',
        ko: 'Twitter 계정에\n기록을 보관합니다',
        ja: 'Twitterアカウントに\n記録を保存します',
      },
      '16': { en: 'Play right away', ko: '바로 시작합니다', ja: 'すぐに始めます' },
      '17': {
        en: 'Your records are lost\nif you log out',
        ko: '로그아웃하면\n기록이 사라집니다',
        ja: 'ログアウトすると\n記録は失われます',
      },
      '18': {
        en: 'Welcome aboard. How would you like to sign in?',
        ko: '환영합니다. 로그인 방법을 선택해 주세요.',
        ja: 'ようこそ。ログイン方法を選んでください。',
      },
      '29': { en: 'CHOOSE A NICKNAME', ko: '닉네임을 정해 주세요', ja: 'ニックネームを決めてください' },
      '30': { en: 'Tap here to type', ko: '여기를 눌러 입력', ja: 'タップして入力' },
      '39': { en: 'PLAY UNDER THIS NAME?', ko: '이 닉네임으로 시작할까요?', ja: 'この名前で始めますか？' },
      '40': {
        en: 'Other players will see it in rankings and battles.\nChanging it later costs ZD.',
        ko: '랭킹과 배틀에서 다른 플레이어에게 표시됩니다.\n나중에 바꾸려면 ZD가 필요합니다.',
        ja: 'ランキングやバトルで他のプレイヤーに表示されます。\nあとで変更するにはZDが必要です。',
      },
      '41': { en: 'YES', ko: '예', ja: 'はい' },
      '281': {
        en: 'That is not an e-mail address.',
        ko: '올바른 이메일 주소가 아닙니다.',
        ja: 'メールアドレスの形式が正しくありません。',
      },
      '282': { en: 'SIGN-IN ERROR', ko: '로그인 오류', ja: 'ログインエラー' },
      '283': {
        en: 'Enter an e-mail address to finish signing up.',
        ko: '가입을 마치려면 이메일 주소를 입력해 주세요.',
        ja: '登録を完了するにはメールアドレスを入力してください。',
      },
      '284': {
        en: 'That address or nickname is already in use.',
        ko: '이미 사용 중인 주소 또는 닉네임입니다.',
        ja: 'そのアドレスまたは名前はすでに使われています。',
      },
      '1001': {
        en: 'The server could not sign you in.\nPlease try again.',
        ko: '로그인을 완료하지 못했습니다.\n다시 시도해 주세요.',
        ja: 'ログインを完了できませんでした。\nもう一度お試しください。',
      },
    },
  },
}
