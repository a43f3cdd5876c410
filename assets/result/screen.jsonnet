// The result screen: the character on the left, the board on the right. Frames 0 to 60 bring it in.
local board = import 'board.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local tutorial = import 'lib/tutorial.libsonnet';
local ui = import 'lib/ui.libsonnet';

local topRow = 592, bottomRow = 56, characterX = 216, boardLeft = 432;

local arriving(node, from, offset) = node { anim: motion.slideIn(from, from + 30, node.pos, offset) };
local rising(node) = arriving(node, 30, [0, -24]);

local character(tr) = [
  ui.backdrop(),
  ui.node('result_bg'),
  ui.node('chara_grade_node', [characterX, 320]),
  arriving(ui.node('result_avatar_node', [characterX, 326]) { scale: 0.72 }, 4, [-64, 0]),
  ui.glow('result_labelbg_175', [characterX, 144], [460, 150], palette.pink) { opacity: 90 },
  ui.node('win_lose_node', [characterX, 144], [
    ui.sprite('result_win_text', 'result/win.png'),
    ui.sprite('result_lose_text', 'result/lose.png') + ui.hidden,
  ]) { anim: { opacity: motion.fadeIn(36, 46), scale: motion.tween(36, 60, 1.8, 1, 'expoOut') } },
  rising(ui.node('op_node', [characterX, bottomRow - 4], [
    ui.glass('window', [0, 0], [368, 56]),
    ui.caption('label', tr('AVATAR EXP', '아바타 경험치', 'アバター経験値'), [-164, 10]) + ui.left,
    ui.heading('operation_point_numb', '', [156, 10], 18) + ui.right,
  ] + ui.gauge('operation_point_bar', [-4, -12], [320, 8], 'gold'))),
];

local header(tr) = [
  arriving(ui.node('title', [32, topRow], [
    ui.panel('mark', [0, -16], [6, 32]) { fill: palette.cyan + 'FF' },
    ui.heading('words', tr('RESULT', '결과', 'リザルト'), [20, 0], 36) + ui.left { spacing: 3 },
  ]), 0, [-32, 0]),
  arriving(ui.button('button_rival', [boardLeft + 112, topRow], [224, 56], kind='accent') { children+: [
    ui.icon('icon', 'battle', [32, 28], 24, palette.night),
    ui.heading('label', tr('HOLD: RIVAL', '눌러서 상대 보기', '長押しで相手を表示'), [128, 28], 19, palette.night)
    { maxWidth: 152 },
  ] }, 12, [0, 24]),
  arriving(ui.node('result_rank_panel', [672, topRow]), 8, [0, 24]),
];

local vote(name, x) = [
  rising(ui.checkBox('vote_' + name, [x, bottomRow - 8]) {
    image: 'result/' + name + '_off.png',
    checked: 'result/' + name + '_on.png',
  }),
  rising(ui.heading('numb_' + name, '', [x + 18, bottomRow - 8], 19) { maxWidth: 68 }),
];

local share(name, title, x) = rising(ui.button(name, [x, bottomRow - 8], [96, 48], title, 'plain', fontSize=16));

local footer(tr) =
  vote('like', boardLeft + 64) + vote('dislike', boardLeft + 200) + [
    rising(ui.caption('chart_vote_label', '', [boardLeft, 88]) + ui.left { maxWidth: 264 }),
    rising(ui.caption('share_label', tr('SHARE', '공유', 'シェア'), [720, 88]) + ui.left),
    share('button_twitter', 'Twitter', 768),
    share('button_facebook', 'Facebook', 872),
    ui.button('button_return', [1024, bottomRow], [160, 64], tr('CONTINUE', '계속', '次へ'), fontSize=22) + ui.hidden,
  ];

// It takes the title's place in a shared picture.
local shareCaption = ui.node('sns_share', [32, topRow], [
  ui.glass('window', [312, 0], [632, 64], 'solid'),
  ui.heading('game', 'ORBITUNE', [20, 0], 24, palette.cyan) + ui.left { spacing: 2 },
  ui.text('sns_share_text', '', [600, 0], 18) + ui.right { maxWidth: 420 },
]) + ui.hidden;

ui.localized('result_all_ui', function(tr) ui.root(character(tr) + header(tr) + [
  arriving(ui.node('score_panel_node', [boardLeft, 108], [
    board('score_panel', true, tr),
    board('rival_panel', false, tr) + ui.hidden,
  ]), 6, [64, 0]),
] + footer(tr) + [shareCaption]))
+ tutorial.script('result', [
  {
    en: 'Welcome back! Your accuracy decides the rank letter. Above 70% is a clear.',
    ko: '수고했어요! 정확도에 따라 랭크가 정해져요. 70%를 넘으면 클리어!',
    ja: 'おつかれさま！精度でランクが決まるよ。\n70%を超えればクリア！',
    face: 'smile',
    at: [556, 308],
  },
  {
    en: 'Every play earns Form and avatar experience. Rank points come from battles.',
    ko: '플레이할 때마다 Form과 아바타 경험치를 얻어요. 랭크 포인트는 배틀에서!',
    ja: 'プレイするたびにFormとアバター経験値がもらえるよ。\nランクポイントはバトルで！',
    at: [712, topRow],
  },
  {
    en: 'Vote on the chart or share your result below, then pick your next song!',
    ko: '아래에서 채보를 평가하거나 결과를 공유하고, 다음 곡을 골라 봐요!',
    ja: '下のボタンで譜面の評価や結果のシェアができるよ。\nさあ、次の曲へ！',
    face: 'laugh',
  },
])
