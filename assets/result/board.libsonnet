// One score board, from its bottom left corner.
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local width = 672, height = 440;
local left = 32, right = width - 32;
// A number's node stands at the centre of its last digit.
local smallDigit = 13, largeDigit = 24;

local song = [
  ui.caption('genre', '', [left, 412], palette.cyan) + ui.left { maxWidth: 440 },
  ui.clip('song_name_panel', [left, 356], [448, 44], [ui.heading('song_name', '', [0, 22], 34) + ui.left]),
  ui.text('artist', '', [left, 340], 18, palette.pale) + ui.left { maxWidth: 440 },
  ui.node('difficulty', [right - 96, 388]),
  ui.node('level_node', [right - 20, 388]),
  ui.caption('bpm_label', 'BPM', [right - 136, 340], palette.slate) + ui.left,
  ui.heading('bpm', '', [right, 340], 20, palette.paper) + ui.right,
  ui.well('chart_well', [width / 2, 300], [right - left, 32]),
  ui.caption('section-labels-charttitle', '', [left + 16, 300]) + ui.left { maxWidth: 72 },
  ui.heading('chart_numb', '', [left + 96, 300], 16, palette.paper) + ui.left,
  ui.text('chart_name', '', [right - 16, 300], 16, palette.pale) + ui.right { maxWidth: 360 },
];

local verdict(accent) =
  local centre = [left + 92, 200];
  [
    ui.glow('rank_glow', centre, [220, 180], accent) { opacity: 70 },
    ui.sprite('rank_dial', 'ui/dial.png', centre) { scale: 0.36, color: accent, opacity: 150 },
    ui.node('rank_bin_node', centre),
    ui.node('status_bin_node', [centre[0], 102]),
  ];

local figure(label, host, y) = [
  ui.caption(label, '', [248, y + 36]) + ui.left { maxWidth: 160 },
  ui.node(host, [400 - largeDigit / 2, y]),
  ui.rule(host + '_rule', [324, y - 28], 184),
];

// The judgements keep the names that the play shows them by.
local counts(tr) =
  local rows = [
    ['perfect', 'PERFECT', palette.judgement.perfect],
    ['great', 'GREAT', palette.judgement.great],
    ['good', 'GOOD', palette.judgement.good],
    ['miss', 'MISS', palette.judgement.miss],
    ['max_combo', tr('MAX COMBO', '최대 콤보', '最大コンボ'), palette.paper],
  ];
  local row(key, title, colour, y) = [
    ui.well(key + '_well', [100, y], [200, 34]),
    ui.caption(key + '_label', title, [14, y], colour) + ui.left,
    ui.node(key + '_node', [186 - smallDigit / 2, y]),
  ];
  ui.node('detail_info', [right - 200, 101], std.flattenArrays([
    row(rows[i][0], rows[i][1], rows[i][2], 38 * (std.length(rows) - 1 - i))
    for i in std.range(0, std.length(rows) - 1)
  ]));

local reward(name, title, x, colour) = [
  ui.caption(name + '_label', title, [x + 36, 36]) + ui.left { maxWidth: 100 },
  ui.node(name, [x + 208, 36]),
  ui.heading(name + '_add', '', [x + 224, 36], 18, colour) + ui.left { maxWidth: 72 },
];

// The rival's Form is not known, so that board has no place for it.
local rewards(mine, tr) =
  local form = [ui.currency('form_mark', 'form', [372, 36], 24)] + reward('reward_form', 'FORM', 356, palette.gold);
  [ui.rule('reward_rule', [width / 2, 68], width - 16), ui.icon('rp_mark', 'trophy', [left + 12, 36], 22)]
  + reward('reward_rp', tr('RANK POINTS', '랭크 포인트', 'ランクポイント'), left, palette.paper)
  + (if mine then form else []);

function(name, mine, tr) ui.node(name, [0, 0], std.flattenArrays([
  [ui.glass('window', [width / 2, height / 2], [width, height], if mine then 'glass' else 'pink')],
  song,
  verdict(if mine then palette.cyan else palette.pink),
  figure('section-labels-accuracy', 'accur_node', 220),
  figure('section-labels-score', 'score_node', 114),
  [counts(tr)],
  rewards(mine, tr),
]))
