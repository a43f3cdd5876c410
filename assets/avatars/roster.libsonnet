// Who the avatars are. The position in this list is the avatar's id; the first is everybody's default.
// `weight` is the chance in the generator, in parts of 100000. `about` describes, `says` greets a new owner.
local text(en, ko, ja) = { en: en, ko: ko, ja: ja };

[
  {
    key: 'orbi',
    weight: 10000,
    name: text('Orbi', '오르비', 'オルビ'),
    about: text('The station guide. Never off the beat.', '박자를 놓치지 않는 정거장 안내 로봇.', 'リズムを外さないステーションの案内役。'),
    says: text("Let's find our orbit together!", '우리만의 궤도를 찾아봐요!', '一緒に軌道を見つけよう！'),
  },
  {
    key: 'luna',
    weight: 10000,
    name: text('Luna', '루나', 'ルナ'),
    about: text('A moon rabbit who hears every note.', '모든 음을 듣는 달토끼.', 'どんな音も聞き取る月のうさぎ。'),
    says: text("I'm all ears!", '귀 쫑긋, 듣고 있어요!', '耳をすませているよ！'),
  },
  {
    key: 'bolt',
    weight: 10000,
    name: text('Bolt', '볼트', 'ボルト'),
    about: text('Mends satellites in four-four time.', '4분의 4박자로 위성을 고치는 정비공.', '四拍子で衛星を直す整備士。'),
    says: text('Tight timing, tight bolts.', '타이밍도 볼트도 꽉 조이자.', 'タイミングもボルトもきっちりと。'),
  },
  {
    key: 'miso',
    weight: 10000,
    name: text('Miso', '미소', 'ミソ'),
    about: text('A cat who naps on warm amplifiers.', '따뜻한 앰프 위에서 조는 고양이.', '温かいアンプの上で眠るねこ。'),
    says: text('Wake me for the chorus.', '후렴 나오면 깨워 줘.', 'サビになったら起こしてね。'),
  },
  {
    key: 'pip',
    weight: 10000,
    name: text('Pip', '핍', 'ピップ'),
    about: text('Followed a melody across the galaxy.', '멜로디를 따라 은하를 건너온 여행자.', 'メロディを追って銀河を越えた旅人。'),
    says: text('Take me to your speakers!', '스피커가 있는 곳으로 안내해 줘!', 'スピーカーまで案内して！'),
  },
  {
    key: 'jelli',
    weight: 9000,
    name: text('Jelli', '젤리', 'ジェリ'),
    about: text('Drifts wherever the bass flows.', '베이스가 흐르는 대로 떠다니는 해파리.', 'ベースの流れに漂うクラゲ。'),
    says: text('Just float along with it.', '흐름에 몸을 맡겨 봐.', '流れに身をまかせて。'),
  },
  {
    key: 'rocco',
    weight: 9000,
    name: text('Rocco', '로코', 'ロッコ'),
    about: text('A rocket who loves a count-in.', '카운트다운을 사랑하는 로켓.', 'カウントダウンが大好きなロケット。'),
    says: text('Three, two, one, play!', '셋, 둘, 하나, 플레이!', 'スリー、ツー、ワン、プレイ！'),
  },
  {
    key: 'hoot',
    weight: 8000,
    name: text('Hoot', '후트', 'フート'),
    about: text('Keeps the night watch at the observatory.', '천문대의 밤을 지키는 부엉이.', '天文台の夜を見守るふくろう。'),
    says: text('I saw that combo coming.', '그 콤보, 이미 내다봤지.', 'そのコンボ、お見通しじゃ。'),
  },
  {
    key: 'echo',
    weight: 8000,
    name: text('Echo', '에코', 'エコー'),
    about: text('A satellite that relays the hits.', '히트곡을 중계하는 인공위성.', 'ヒット曲を中継する人工衛星。'),
    says: text('Loud and clear. Clear. Clear.', '잘 들려요. 들려요. 들려요.', 'よく聞こえます。ます。ます。'),
  },
  {
    key: 'ringlet',
    weight: 6000,
    name: text('Ringlet', '링렛', 'リングレット'),
    about: text('A small planet that spins its own record.', '자기 고리를 레코드처럼 돌리는 꼬마 행성.', '輪をレコードのように回す小さな惑星。'),
    says: text('One more spin?', '한 바퀴 더 돌까?', 'もう一周いかが？'),
  },
  {
    key: 'ember',
    weight: 6000,
    name: text('Ember', '엠버', 'エンバー'),
    about: text('A comet fox, always a step ahead.', '늘 한발 앞서 달리는 혜성 여우.', 'いつも一歩先を行く彗星のきつね。'),
    says: text('Try to keep up!', '따라올 수 있겠어?', 'ついてこられるかな？'),
  },
  {
    key: 'nova',
    weight: 4000,
    name: text('Nova', '노바', 'ノヴァ'),
    about: text('A young star, born for the stage.', '무대를 위해 태어난 아기 별.', 'ステージのために生まれた若い星。'),
    says: text('Time to shine!', '이제 빛날 시간이야!', 'さあ、輝く時間だよ！'),
  },
]
