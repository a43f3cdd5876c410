// What the result loads into its screen: the tier header, the stamps and the character's backgrounds.
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local seriesSlot(name, x) = ui.node('battle_progress_' + name, [x, 0], [
  ui.sprite('tiercheck_none', 'result/series_none.png'),
  ui.sprite('tiercheck_o', 'result/series_won.png') + ui.hidden,
  ui.sprite('tiercheck_x', 'result/series_lost.png') + ui.hidden,
]);

// From the middle of its left edge.
local header(glass, colour) = ui.root([
  ui.glass('window', [216, 0], [432, 64], glass),
  badges.tiers('rank_node', [40, 0], 60),
  ui.caption('owner', '', [80, 14], palette[colour]) + ui.left,
  ui.heading('rank_name', '', [80, -9], 22) + ui.left { maxWidth: 128 },
  ui.node('rp_inprogress', [224, 0], [
    ui.caption('unit', 'RP', [0, 10]) + ui.left,
    ui.heading('rp_recent', '', [112, 11], 24) + ui.right { maxWidth: 80 },
    ui.heading('rp_recent_add', '', [180, 10], 17, palette[colour]) + ui.right { maxWidth: 60 },
  ] + ui.gauge('rank_bar_result', [90, -14], [180, 8], colour)),
  ui.node('rp_promotion', [224, 0], [
    seriesSlot('1st', 16),
    seriesSlot('2nd', 52),
    seriesSlot('3rd', 88),
    ui.heading('remain_numb', '', [150, 9], 24),
    ui.caption('remain_text', '', [150, -14]),
  ]) + ui.hidden,
]);

// It falls onto the board at frame `lands`.
local landing(lands, scale) = {
  opacity: motion.fadeIn(lands - 12, lands - 4),
  scale: motion.tween(lands - 12, lands, 2 * scale, scale, 'in')
         + motion.tween(lands + 1, lands + 16, 0.92 * scale, scale, 'backOut'),
};
local stamp(kind) = ui.root([ui.sprite('stamp', 'result/stamp_' + kind + '.png') { anim: landing(78, 1) }]);

// Frames 0 to 150 open it and 150 to 300 loop.
local background(metal, splendour) =
  local centre = [216, 336];
  local sparkle(i) = ui.sprite('sparkle_' + i, 'ui/sparkle.png', svg.polar(150 + 60 * svg.noise(i), 97 * i, 216, 336)) {
    additive: true,
    color: metal.light,
    scale: 0.35 + 0.4 * svg.noise(i, 1),
    anim: { opacity: motion.pulse(150, 300, 255 * (i % 2), 255 * (1 - i % 2), 1 + i % 3 % 2) },
  };
  ui.root([
    ui.node('halo', [0, 0], [
      ui.sprite('rays', 'ui/rays.png', centre) + ui.additive {
        color: metal.base,
        opacity: 40 + 25 * splendour,
        scale: 1.3,
        anim: { rotation: [[0, -30], [300, 30]] },
      },
      ui.sprite('dial', 'ui/dial.png', centre) {
        color: metal.base,
        opacity: 150,
        scale: 0.96,
        anim: { rotation: [[0, 30], [300, -30]] },
      },
    ] + [sparkle(i) for i in std.range(1, 4 * splendour)]) { anim: { opacity: motion.fadeIn(0, 60) } },
  ]);

{
  'rankprog_me.csb': header('glass', 'cyan'),
  'rankprog_rival.csb': header('pink', 'pink'),
  'rank_node.csb': ui.root([]) { anim: landing(60, 1.1) },
  'result_ver201608/basic_bg/bg_basic_bronze.csb': background(palette.grade.bronze, 1),
  'result_ver201608/silver_bg/bg_silver.csb': background(palette.grade.silver, 2),
  'result_ver201608/gold_bg/bg_gold.csb': background(palette.grade.gold, 3),
} + { [kind + '_node.csb']: stamp(kind) for kind in ['excellent', 'fc', 'clear', 'failed'] }
