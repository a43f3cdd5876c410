// A first clear, a promotion and a demotion, about the screen's centre. Frames 0 to 150 open them.
local badges = import 'lib/badges.libsonnet';
local fanfare = import 'lib/fanfare.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local emblemAt = [0, 64], lands = 36, opened = 150;

local veil = ui.veil() { fill: palette.night + 'F0', anim: { opacity: motion.fadeIn(0, 14) } };
local line(node, from) = node { anim: motion.slideIn(from, from + 28, node.pos, [0, -20]) };
local prompt(loop=[]) = ui.caption('prompt', '', [0, -256]) {
  fontSize: 16,
  anim: { opacity: motion.fadeIn(opened - 12, opened) + loop },
};

local halo(colour, last) = fanfare.halo(colour, emblemAt, lands, last);
local burst(colour) = fanfare.burst(colour, emblemAt, lands);

local landingEmblem(image, scale) = ui.sprite('emblem', image, emblemAt) {
  anim: {
    opacity: motion.fadeIn(lands - 20, lands - 6),
    scale: motion.tween(lands - 20, lands, 2.6 * scale, scale, 'in')
           + motion.tween(lands + 1, lands + 24, 0.9 * scale, scale, 'backOut'),
  },
};

local tierLines(tier, colour) = [
  line(ui.heading('tier', std.asciiUpper(tier), [0, -128], 52, palette.tier[tier].light) { spacing: 6 }, 48),
  line(ui.rule('rule', [0, -166], 480, palette.tier[tier].base), 54),
  line(ui.text('Text_1', '', [0, -196], 24, colour) { maxWidth: 800 }, 60),
  prompt(),
];

local badge(tier) = 'ui/tier/' + tier + '.png';

local promotion(tier) =
  local metal = palette.tier[tier];
  ui.root([veil] + halo(metal.base, opened) + burst(metal.light) + [landingEmblem(badge(tier), 1.75)]
          + tierLines(tier, palette.gold));

local demotion(tier) = ui.root([
  veil,
  ui.ring('ring', emblemAt, 288, palette.steel) { anim: { opacity: motion.fadeIn(20, 70) } },
  ui.sprite('emblem', badge(tier), emblemAt) {
    scale: 1.6,
    anim: { opacity: motion.fadeIn(10, 44), y: motion.tween(10, 70, emblemAt[1] + 96, emblemAt[1], 'bounceOut') },
  },
] + tierLines(tier, palette.pale));

{
  // Frames 150 to 450 loop.
  'first_exc.csb': ui.root([veil] + halo(palette.gold, 450) + burst(palette.grade.gold.light) + [
    landingEmblem('result/trophy.png', 1),
    line(ui.sprite('title', 'result/first_excellent.png', [0, -136]), 48),
    line(ui.caption('note', '', [0, -196], palette.paper) { fontSize: 20 }, 60),
    prompt(motion.pulse(opened, 450, 255, 90, 3)[1:]),
  ]),
}
+ { ['01_promote/' + tier + '.csb']: promotion(tier) for tier in badges.tierNames }
+ { ['02_demote/' + tier + '.csb']: demotion(tier) for tier in badges.tierNames }
