// What Orbi explains on a first visit, at the first chart and at the first launch.
local tutorial = import 'lib/tutorial.libsonnet';

tutorial.script('connect', [
  {
    en: "Link established. Welcome to ORBITUNE! I'm Orbi, your guide up here.",
    ko: '접속 완료! ORBITUNE에 온 걸 환영해요. 저는 안내를 맡은 오르비예요.',
    ja: '接続完了！ORBITUNEへようこそ。案内役のオルビです。',
    face: 'laugh',
  },
  {
    en: 'These are your Form and ZD. They unlock charts, and every play earns more Form.',
    ko: '여기 Form과 ZD로 채보를 해금해요. Form은 플레이할 때마다 모여요.',
    ja: 'FormとZDで譜面を解放できます。\nFormはプレイするたびに貯まります。',
    at: [964, 606],
  },
])
+ tutorial.script('musicSelect', [
  {
    en: 'Open a folder and tap a song to hear it. Tap the folder again to close it.',
    ko: '폴더를 열고 곡을 누르면 미리 들을 수 있어요. 폴더를 다시 누르면 닫혀요.',
    ja: '曲をタップすると試聴できます。\nフォルダは再タップで閉じます。',
    face: 'smile',
    at: [245, 536],
  },
  {
    en: 'Options, the shop and your avatars are in the Dashboard, at the bottom left.',
    ko: '옵션과 상점, 아바타는 왼쪽 아래 대시보드에 있어요.',
    ja: 'オプション、ショップ、アバターは\n左下のダッシュボードにあります。',
  },
])
+ tutorial.script('musicInfo', [
  {
    en: 'Pick a chart here. EASY is a good start; EXTRA is for the brave.',
    ko: '여기서 채보를 골라요. 처음이라면 EASY, 자신 있다면 EXTRA!',
    ja: 'ここで譜面を選びます。最初はEASY、自信があればEXTRA！',
    at: [631, 386],
  },
  {
    en: 'Once a chart has been played, its RANKING tab appears on the right edge.',
    ko: '기록이 있는 채보는 오른쪽 끝에 랭킹 탭이 나타나요.',
    ja: '記録のある譜面では、右端にランキングタブが現れます。',
    at: [1100, 326],
  },
  {
    en: 'Ready? Press LAUNCH at the bottom right!',
    ko: '준비됐나요? 오른쪽 아래 시작 버튼을 눌러요!',
    ja: '準備はいい？右下のスタートを押してね！',
    face: 'laugh',
  },
])
+ tutorial.script('loading', [
  {
    en: "Next time I'll look for a rival here. Tap while I search to play solo.",
    ko: '다음부터는 여기서 대전 상대를 찾아요. 찾는 동안 화면을 누르면 혼자 플레이해요.',
    ja: '次回からここで相手を探します。\nタップするとソロプレイです。',
    at: [846, 348],
  },
  {
    en: 'Your first flight is a solo one. I will show you the controls on the way. Here we go!',
    ko: '첫 비행은 혼자서 해 봐요. 조작법은 가면서 알려 드릴게요. 출발!',
    ja: '最初のフライトはソロプレイです。\n操作はこのあと説明しますね。出発！',
    face: 'laugh',
  },
])
