// The rank board. Its handle stays in sight while the rest lies beyond the screen's right edge.
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local listLeft = 54;

// One player's line, `names` being those of its four texts.
local line(names, x, y) = [
  ui.heading(names[0], '', [x + 34, y], 24, palette.cyan) { maxWidth: 44 },
  ui.node('Avatar_node', [x + 88, y]) { scale: 0.5 },
  badges.portraitFrames('Avatar_frame_node', [x + 88, y], 48),
  badges.tiers('RP_icon', [x + 142, y + 3], 44),
  badges.tierSteps('RP_numb', [x + 142, y - 17], 14, ['rank_1', 'rank_2', 'rank_3']),
  ui.text(names[1], '', [x + 174, y], 20) + ui.left { maxWidth: 156 },
  ui.heading(names[2], '', [x + 412, y], 22) + ui.right,
  ui.heading(names[3], '', [x + 494, y], 18, palette.pale) + ui.right,
];

local tab(name, words, x, colour=palette.white) = ui.checkBox(name, [x, 452]) {
  size: [104, 40],
  image: 'selectmusic/tab.png',
  checked: 'selectmusic/tab_on.png',
  children: [ui.heading('label', words, [52, 21], 18, colour)],
};

local arrow(name, y) = ui.icon(name, 'next', [0, y], 16, palette.white) { anim: { x: motion.pulse(0, 60, -2, 3) } };

local handle(tr) = ui.touchArea('Handle', [39, 246], [34, 482], [
  ui.panel('ground', [1, 0], [30, 482]) { fill: '#35205FFF', z: -1 },
  ui.panel('edge', [1, 0], [2, 482]) { fill: palette.pink + 'FF' },
  ui.heading('label', tr('RANKING', '랭\n킹', 'ラ\nン\nキ\nン\nグ'), [17, 241], 18, palette.pink)
  + tr({ rotation: 90, spacing: 4 }, {}, {}),
  ui.node('arrows', [17, 241], [arrow('upper', 84), arrow('lower', -84)]),
]) + ui.litWhenPressed;

local board(tr) = ui.root([
  ui.glass('window', [301, 246], [552, 482], 'solid'),
  handle(tr),
  ui.icon('mark', 'trophy', [84, 452], 26, palette.gold),
  ui.heading('title', tr('RANKING', '랭킹', 'ランキング'), [106, 452], 22) + ui.left,
  tab('Single', tr('SINGLE', '싱글', 'シングル'), 300),
  tab('Match', tr('MATCH', '대전', '対戦'), 406),
  tab('League', tr('LEAGUE', '리그', 'リーグ'), 512, palette.steel),
  ui.list('RankList', [listLeft, 94], [521, 330], gap=0),
  ui.text('EmptyText', tr('Nobody is ranked here yet.', '아직 기록이 없어요.', 'まだ記録がありません。'), [314, 260])
  { textColor: palette.slate },
  ui.sliced('own_line', 'selectmusic/chosen.png', [listLeft + 259, 52], [502, 64], 11),
] + line(['MyRank', 'MyNick', 'MyScore', 'MyRate'], listLeft, 52));

ui.localized('RankBoardNode', board) + {
  'RankItemNode.csb': ui.root(
    [ui.well('ground', [259, 33], [502, 60])] + line(['Rank', 'Nick', 'Score', 'Rate'], 0, 33)
  ),
}
