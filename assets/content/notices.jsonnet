// The banners of music selection, the generator and the shop, one picture for each language.
local art = import 'lib/art.libsonnet';
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local drawings = (import 'avatars/robots.libsonnet') + (import 'avatars/creatures.libsonnet');
local faces = import 'avatars/faces.libsonnet';
local roster = import 'avatars/roster.libsonnet';

local languages = ['en', 'ko', 'ja'];
local text(en, ko, ja) = { en: en, ko: ko, ja: ja };

// Where a banner hangs: its target, its size, and where its words, its stars and its illustration go.
local wide = { width: 845, height: 300, words: [48, 84], stars: [440, 0], scene: [660, 150], zoom: 1 };
local musicSelection =
  { target: 1, width: 608, height: 400, words: [40, 64], stars: [0, 176], scene: [428, 276], zoom: 0.82 };
local generator = wide { target: 2 };
local shop = wide { target: 3 };

// Illustrations are about 340 by 260 points, about the origin.
local smile = 1;
local figure(id) =
  local avatar = drawings[roster[id].key];
  svg.at(0, -320, [avatar.body, svg.at(0, avatar.face.y, faces(avatar.face)[smile])]);

local card(x, y, turn, id, metal, scale=1) = svg.at(x, y, [
  svg.cutRect(-64, -88, 128, 176, 18, svg.fill(palette.navy) + svg.stroke(metal.base, 3)),
  svg.haze(0, 0, 62, 84, metal.base, 0.5),
  svg.at(0, 0, figure(id), 0.24),
], scale, turn);

local playField = [
  svg.glowing(4, svg.circle(0, 0, 56, svg.outline(palette.cyan, 4))),
  icons.draw('music', -2, 0, 52, palette.white),
  [
    local angle = 45 + 90 * lane, colour = [palette.pink, palette.cyan, palette.gold, palette.green][lane];
    local inner = svg.polar(62, angle), outer = svg.polar(168, angle), note = svg.polar(88 + 16 * lane, angle);
    [
      svg.line(inner[0], inner[1], outer[0], outer[1], svg.stroke(palette.pale, 1.5, 0.4)),
      svg.haze(note[0], note[1], 36, 36, colour, 0.8),
      svg.circle(note[0], note[1], 14, svg.fill(palette.night) + svg.stroke(colour, 5)),
    ]
    for lane in std.range(0, 3)
  ],
];

local podium = [
  svg.at(-116, 26, art.tierBadge('Gold', 3), 0.85),
  svg.at(116, 26, art.tierBadge('Diamond', 5), 0.85),
  svg.at(0, -6, art.tierBadge('Master', 7), 1.5),
];

local hand = [
  card(-88, 12, -12, 2, palette.grade.bronze, 0.92),
  card(88, 12, 12, 3, palette.grade.silver, 0.92),
  card(0, -6, 0, 1, palette.grade.gold, 1.15),
];

local fusion = [
  card(-104, -58, -6, 4, palette.grade.silver, 0.6),
  card(-104, 58, 6, 4, palette.grade.silver, 0.6),
  icons.draw('next', -34, 0, 36, palette.gold, 3),
  card(68, 0, 0, 4, palette.grade.gold, 1.15),
];

local nameTag(x, y, turn, icon, colour, name) = svg.at(x, y, [
  svg.glowing(5, svg.cutRect(-104, -56, 208, 112, 20, svg.fill(palette.navy) + svg.stroke(colour, 3)), 0.7),
  svg.line(-22, -44, -22, 44, svg.stroke(colour, 2, 0.6) + { stroke_dasharray: '2 8' }),
  icons.draw(icon, -62, 0, 48, colour),
  svg.text(40, 12, name, 34, svg.fill(palette.white)),
], 1, turn);

local nameTags = [
  nameTag(-32, -46, -8, 'profile', palette.cyan, 'Pilot'),
  nameTag(28, 48, 5, 'edit', palette.pink, 'Nova'),
];

local crystals = [
  svg.at(at[0], at[1], art.currency.form, at[2], at[3])
  for at in [[-104, -56, 1, -14], [108, -48, 1.3, 12], [-92, 58, 1.5, 10], [96, 68, 0.9, -18], [0, 0, 3.4, 0]]
];

local notices = [
  {
    name: 'welcome',
    place: musicSelection,
    colour: palette.cyan,
    scene: [svg.at(-300, 22, figure(0), 0.34), playField],
    label: text('WELCOME', '환영해요', 'ようこそ'),
    title: text('Find your orbit', '나만의 궤도를 찾아서', '自分の軌道を見つけよう'),
    lines: [
      text('Every chart is open for your first plays.', '처음 몇 번은 모든 채보를 플레이할 수 있어요.', '最初の数回はすべての譜面で遊べます。'),
    ],
  },
  {
    name: 'battle',
    place: musicSelection,
    colour: palette.pink,
    scene: [svg.at(-300, 22, figure(2), 0.34), podium],
    label: text('1 VS 1', '1 VS 1', '1 VS 1'),
    title: text('Climb to Master', '마스터를 향하여', 'マスターを目指せ'),
    lines: [
      text('Five battles place you. Accuracy wins.', '배치 대전은 다섯 판. 정확도로 승부해요.', '5戦でランクが決定。精度で勝負！'),
    ],
  },
  {
    name: 'generator',
    place: generator,
    colour: palette.violet,
    scene: hand,
    label: text('GENERATOR', '생성기', 'ジェネレーター'),
    title: text('Meet your crew', '새 동료를 만나요', '新しい仲間に会おう'),
    lines: [
      text('Your first avatar is free.', '첫 아바타는 무료예요.', '最初のアバターは無料。'),
      text('Higher grades raise your score.', '등급이 높을수록 점수도 올라가요.', 'グレードが高いほどスコアもアップ。'),
    ],
  },
  {
    name: 'synthesis',
    place: generator,
    colour: palette.gold,
    scene: fusion,
    label: text('SYNTHESIS', '합성', '合成'),
    title: text('Two become one', '둘이 모여 하나로', '二枚をひとつに'),
    lines: [
      text('Fill two matching cards by playing,', '같은 카드 두 장의 경험치를 채우고', '同じカード2枚の経験値をためて'),
      text('then fuse them into the next grade.', '다음 등급으로 합성하세요.', '次のグレードに合成しよう。'),
    ],
  },
  {
    name: 'form',
    place: shop,
    colour: palette.cyan,
    scene: crystals,
    label: text('RENDER', '렌더', 'レンダー'),
    title: text('Short of Form?', 'Form이 부족한가요?', 'Formが足りない？'),
    lines: [
      text('Earn it with every play,', '플레이할 때마다 모으거나', 'プレイのたびに集めるか、'),
      text('or render it from ZD.', 'ZD로 바로 만들 수 있어요.', 'ZDからすぐに作れます。'),
    ],
  },
  {
    name: 'nickname',
    place: shop,
    colour: palette.pink,
    scene: nameTags,
    label: text('TOOLS', '도구', 'ツール'),
    title: text('A new call sign', '새로운 이름으로', '新しい名前で'),
    lines: [
      text('Change your nickname', '기록은 그대로 두고', '記録はそのままに、'),
      text('and keep all your records.', '닉네임만 바꿀 수 있어요.', 'ニックネームを変更できます。'),
    ],
  },
];

local backdrop(place, colour) = [
  svg.linear('sky', [palette.night, palette.dusk], [0, 0], [1, 1]),
  svg.rect(0, 0, place.width, place.height, svg.fill(svg.url('sky'))),
  svg.haze(place.scene[0], place.scene[1], 340, 260, colour, 0.35),
  svg.at(place.stars[0], place.stars[1], art.stars(place.width, place.height, 90, place.target)),
  [svg.circle(place.scene[0], place.scene[1], orbit, svg.outline(palette.pale, 1, 0.12)) for orbit in [120, 200, 320]],
];

local words(notice, language) = [
  svg.text(0, 0, notice.label[language], 16, svg.fill(notice.colour) + { letter_spacing: 4 }, 'start'),
  svg.text(0, 52, notice.title[language], 42, svg.fill(palette.white), 'start'),
  [
    svg.text(0, 92 + 30 * row, notice.lines[row][language], 20, svg.fill(palette.pale), 'start', false)
    for row in std.range(0, std.length(notice.lines) - 1)
  ],
];

local picture(notice, language) =
  local place = notice.place, outline(style) = svg.cutRect(0.5, 0.5, place.width - 1, place.height - 1, 24, style);
  svg.picture(place.width, place.height, [
    svg.clipped('banner', outline({}), backdrop(place, notice.colour)),
    svg.at(place.scene[0], place.scene[1], notice.scene, place.zoom),
    svg.at(place.words[0], place.words[1], words(notice, language)),
    outline(svg.outline(notice.colour, 1, 0.5)),
  ], 1.5);

local fileName(notice, language) = 'notice_' + notice.name + '_' + language + '.png';

{
  'server/notices.json': [
    { target: notice.place.target, url: '', picture: { [code]: fileName(notice, code) for code in languages } }
    for notice in notices
  ],
} + {
  ['server/notice/' + fileName(notice, language)]: picture(notice, language)
  for notice in notices
  for language in languages
}
