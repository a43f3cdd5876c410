local tutorial = import 'lib/tutorial.libsonnet';

tutorial.script('playScreen', [
  {
    en: 'Notes fly in from the four corners. When one reaches the ring, tap its quarter of the screen.',
    ko: '노트는 네 모서리에서 날아와요. 링에 닿는 순간 그쪽 화면을 터치하세요.',
    ja: 'ノーツは四隅から飛んできます。\nリングに届いたら、その方向の画面をタップ！',
    face: 'smile',
    at: [486, 361],
  },
  {
    en: 'On a keyboard, E and D play the two left lanes, I and K the two right ones.',
    ko: '키보드에서는 E와 D가 왼쪽 두 레인, I와 K가 오른쪽 두 레인이에요.',
    ja: 'キーボードでは、EとDが左の2レーン、\nIとKが右の2レーンです。',
  },
  {
    en: 'A note with a tail is a long note. Hold it until the tail is gone.',
    ko: '꼬리가 달린 노트는 롱 노트예요. 꼬리가 사라질 때까지 누르고 계세요.',
    ja: '尾のあるノーツはロングノーツ。\n尾が消えるまで押し続けてください。',
  },
  {
    en: 'When a big circle closes in on the ring, tap the centre or press Space. Enjoy the music!',
    ko: '큰 원이 링에 겹치면 가운데를 터치하거나 스페이스를 누르세요. 그럼 즐겨 봐요!',
    ja: '大きな円がリングに重なったら、\n中央をタップかスペースキー。楽しんで！',
    face: 'laugh',
    at: [568, 320],
  },
]) + tutorial.script('pause', [
  {
    en: 'The song waits for you. From here you can resume, start over or leave.',
    ko: '곡은 잠시 멈춰 있어요. 여기서 계속하거나, 다시 시작하거나, 그만둘 수 있어요.',
    ja: '曲は止まっています。\nここから再開、やり直し、終了ができます。',
    face: 'smile',
  },
  {
    en: 'Do the notes feel early or late? Move the sync slider under OPTIONS.',
    ko: '노트가 빠르거나 느리게 느껴지면 옵션에서 싱크를 조절해 보세요.',
    ja: 'ノーツが早い・遅いと感じたら、\nオプションでタイミングを調整しましょう。',
    at: [568, 262],
  },
])
