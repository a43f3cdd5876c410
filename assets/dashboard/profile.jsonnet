// The profile board: who the player is on the left; standing, statistics and balances on the right.
local badges = import 'lib/badges.libsonnet';
local icons = import 'lib/icons.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local cardX = 368, portraitAt = [cardX, 416], portraitScale = 1.5;
local marksY = 160, markSide = 56, markPitch = 68;
local rightX = 820, rightWidth = 568;

local identity(tr) = [
  ui.glass('card', [cardX, 288], [304, 512], 'solid'),
  ui.glow('aura', portraitAt, [300, 250], palette.blue) { opacity: 130 },
  ui.embed('orbits', 'dashboard/orbits.csb', portraitAt) { play: [0, 1800] },
  ui.node('icon', portraitAt) { scale: portraitScale },
  ui.node('icon_node', portraitAt, [
    ui.sprite(grade + '_frame_node', 'ui/card/border_' + grade + '.png')
    for grade in ['basic', 'silver', 'gold']
  ]) { scale: portraitScale },
  ui.heading('playername', '', [cardX, 268], 32) { maxWidth: 256 },
  ui.rule('card_rule', [cardX, 236], 272),
  ui.caption('marks_label', tr('PASS & BOOSTERS', '이용권 · 부스터', 'パス・ブースター'), [cardX, 210]),
  ui.button('Button_logout', [cardX, 80], [260, 48], tr('LOG OUT', '로그아웃', 'ログアウト'), 'plain', fontSize=18)
  { children+: [ui.icon('icon', 'exit', [28, 24], 22)] },
] + [ui.touchArea(name, [cardX, 80], [48, 48]) for name in ['Button_web', 'Button_zdcharge', 'Button_code']];

local marks = {
  membership_song: { place: 0, icon: 'music', colour: palette.cyan },
  membership_chart: { place: 0, icon: 'unlock', colour: palette.pink },
  booster_form: { place: 1, icon: 'bolt', colour: palette.cyan },
  booster_avatar: { place: 2, icon: 'cards', colour: palette.gold },
  booster_RP: { place: 3, icon: 'trophy', colour: palette.pink },
};
local markNames = std.objectFields(marks);
local markX(place) = cardX + markPitch * (place - 1.5);
local markFile(name, state) = 'dashboard/' + name + '_' + state + '.png';
local markPicture(icon, colour, wash) = svg.picture(markSide, markSide, [
  svg.cutRect(1, 1, markSide - 2, markSide - 2, 10, svg.fill(colour, wash) + svg.stroke(colour, 1.5, 0.3 + 2 * wash)),
  icons.draw(icon, markSide / 2, markSide / 2, 28, colour),
]);

// Every balloon is centred on the card; only its tail moves.
local balloon(place) =
  local shift = cardX - markX(place);
  ui.node('text_balloon_avatar_node_' + (place + 1), [markSide / 2, markSide + 2], [
    ui.node('balloon_c', children=[
      ui.plate('tail', [0, 12], [16, 16], palette.paper) { rotation: -45, slice: 0 },
      ui.plate('body', [shift, 44], [280, 68], palette.paper),
      ui.paragraph('Text', '', [shift, 44], [256, 56], 17, palette.night),
    ]) { opacity: 0 },
  ]);

local passes = [
  ui.touchArea(name + '_button', [markX(marks[name].place), marksY], [markSide, markSide])
  { image: markFile(name, 'on'), disabled: markFile(name, 'off') }
  for name in markNames
] + std.mapWithIndex(
  function(place, word)
    ui.touchArea('button_none_' + word, [markX(place), marksY], [markSide, markSide], [balloon(place)]),
  ['song_chart', 'form', 'avatar', 'RP']
);

local seriesGame(index, name) = ui.node('battle_progress_' + name, [1000 + 34 * index, 512], [
  ui.sprite('tiercheck_none', 'dashboard/series_none.png'),
  ui.sprite('tiercheck_o', 'dashboard/series_won.png') + ui.hidden,
  ui.sprite('tiercheck_x', 'dashboard/series_lost.png') + ui.hidden,
]);

local standing(tr) = [
  ui.glass('standing', [rightX, 460], [rightWidth, 168]),
  badges.tiers('rank_icon', [624, 466], 136),
  badges.tierSteps('rank_numb', [624, 402], 26, ['rank_1', 'rank_2', 'rank_3']),
  ui.caption('tier_label', tr('BATTLE TIER', '배틀 티어', 'バトルティア'), [712, 512]) + ui.left,
  ui.heading('rankname', '', [712, 468], 38) + ui.left { maxWidth: 232 },
  ui.heading('total_rp', '', [1044, 466], 32, palette.pink) + ui.right { maxWidth: 92 },
  ui.heading('rp_unit', 'RP', [1080, 461], 20, palette.pale) + ui.right,
  ui.node('rank_progbar', [896, 418], ui.gauge('LoadingBar_2', [0, 0], [368, 12], 'pink')),
] + std.mapWithIndex(seriesGame, ['1st', '2nd', '3rd']);

local statistics(tr) =
  local cells = [
    { value: 'played_tunes', label: 'played_tunes_6', icon: 'music', words: '' },
    { value: 'playtime', label: 'playtime_7', icon: 'clock', words: '' },
    { value: 'total_score', label: 'score_label', icon: 'star', words: tr('TOTAL SCORE', '누적 점수', '累計スコア') },
    { value: 'completion', label: 'completion_4', icon: 'check', words: '' },
    { value: 'fc_count', label: 'fc_count_5', icon: 'bolt', words: '' },
    { value: 'local_rank', label: 'rank_label', icon: 'trophy', words: tr('RANKING', '순위', 'ランキング') },
  ];
  local at(i, x, y) = [560 + 180 * (i % 3) + x, 310 - 100 * std.floor(i / 3) + y];
  local each(make) = std.mapWithIndex(make, cells);
  [ui.glass('statistics', [rightX, 260], [rightWidth, 200]), ui.rule('rule', [rightX, 260], rightWidth - 24)]
  + each(function(i, cell) ui.icon(cell.value + '_icon', cell.icon, at(i, 10, 20), 20, palette.cyan))
  + each(function(i, cell) ui.heading(cell.value, '', at(i, 0, -14), 30) + ui.left { maxWidth: 160 })
  + [ui.node('title_node', children=each(
    function(i, cell) ui.caption(cell.label, cell.words, at(i, 28, 20)) + ui.left { maxWidth: 136 }
  ))];

local wallet(currency, title, left) = [
  ui.glass(currency + '_window', [left + 138, 88], [276, 112], if currency == 'zd' then 'gold' else 'glass'),
  ui.currency(currency + '_coin', currency, [left + 48, 88], 52),
  ui.caption(currency + '_label', title, [left + 90, 116]) + ui.left,
  ui.node(currency, [left + 242, 78]) { color: palette.currency[currency] },
];

local seriesMark(colour, icon) = svg.centred(32, 32, [
  svg.circle(0, 0, 14, svg.fill(colour)),
  icons.draw(icon, 0, 0, 16, palette.night, 4),
]);

ui.localized('profile', function(tr) ui.root(
  identity(tr) + standing(tr) + statistics(tr) + wallet('form', 'FORM', 536) + wallet('zd', 'ZD', 828) + passes
))
+ { [markFile(name, 'on')]: markPicture(marks[name].icon, marks[name].colour, 0.25) for name in markNames }
+ { [markFile(name, 'off')]: markPicture(marks[name].icon, palette.slate, 0.08) for name in markNames }
+ {
  'text_balloon/text_balloon_avatar_node.csb': {
    anim: { opacity: motion.fadeIn(0, 6) + motion.fadeOut(30, 40), scale: motion.popIn(0, 14, 0.8) },
  },
  'dashboard/orbits.csb': ui.root([
    ui.sprite('dial', 'ui/dial.png')
    { scale: 0.58, color: palette.cyan, opacity: 150, anim: { rotation: motion.spin(0, 1800) } },
  ]),
  'dashboard/series_none.png': svg.centred(32, 32, svg.circle(0, 0, 13, svg.outline(palette.slate, 2))),
  'dashboard/series_won.png': seriesMark(palette.cyan, 'check'),
  'dashboard/series_lost.png': seriesMark(palette.red, 'close'),
}
