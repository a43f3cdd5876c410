// What comes up at the centre of the field: loading, the count-in, a full combo, and a battle's outcome.
local fanfare = import 'lib/fanfare.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local title(words, size, metal) =
  local letters(style) =
    svg.group(svg.text(0, 0.33 * size, words, size, style { letter_spacing: size / 12 }), { transform: 'skewX(-10)' });
  svg.centred(0.8 * size * std.length(words) + 48, size + 48, [
    svg.linear('face', [[0.25, metal.light], [0.55, metal.base], [0.9, metal.dark]]),
    svg.blurred(size / 12, letters(svg.fill(metal.base, 0.6))),
    letters(svg.fill(svg.url('face'))),
  ]);

// A dark band between the characters that carries a title.
local band(name, pos, height, colour) = ui.node(name, pos, [
  ui.sprite('ground', 'play/band.png') { size: [760, height] },
  ui.rule('top', [0, height / 2], 680, colour),
  ui.rule('bottom', [0, -height / 2], 680, colour),
]);
local opening(until) = { anim: { scaleY: motion.tween(0, 12, 0, 1) + motion.tween(until - 10, until, 1, 0, 'in') } };

local loadingBar(number, y) = ui.node('loading-bar-0' + number, [0, y], [
  ui.caption('caption', '', [-184, 0]) + ui.left,
  ui.sprite('track', 'play/loading_bar.png', [56, 0]) { color: '#22366E' },
  ui.sprite('prog_bar_0' + number, 'play/loading_bar.png', [56, 0]) + ui.hidden,
]) { anim: { opacity: motion.fadeIn(20 + 16 * number, 36 + 16 * number) } };

local burst(colour, count) = [
  local to = svg.polar(260 + 220 * svg.noise(i, 1), 360 * i / count);
  ui.sprite('spark_' + i, 'ui/sparkle.png') + ui.additive {
    color: colour,
    scale: 0.5 + svg.noise(i, 2),
    anim: { pos: motion.tween(4, 100, [0, 0], [to[0], 0.55 * to[1]], 'expoOut'), opacity: motion.fadeOut(50, 110) },
  }
  for i in std.range(1, count)
];
local shockwave(colour) = ui.ring('wave', [0, 0], 184, colour) + ui.additive {
  anim: { scale: motion.tween(0, 50, 0.6, 3.2, 'expoOut'), opacity: motion.fadeOut(0, 50) },
};
local slam(image) =
  ui.sprite('title', image) { anim: { scale: motion.tween(2, 20, 1.9, 1, 'expoOut'), opacity: motion.fadeIn(2, 10) } };
local lasting = { anim: { scaleY: motion.tween(0, 12, 0, 1) } };
// An outcome covers the waiting panel with the same sky, in a light of its own.
local sky(tint) = ui.backdrop() { pos: [0, 0], color: tint, anim: { opacity: motion.fadeIn(0, 12) } };

{
  'play/band.png': svg.picture(256, 8, [
    svg.linear('band', [[stop[0], palette.night, stop[1]] for stop in [[0, 0], [0.2, 0.96], [0.8, 0.96], [1, 0]]],
               to=[1, 0]),
    svg.rect(0, 0, 256, 8, svg.fill(svg.url('band'))),
  ], 1),
  'play/loading_bar.png': svg.picture(256, 6, [
    svg.linear('bar', [palette.cyan, palette.pink], to=[1, 0]),
    svg.rect(0, 0, 256, 6, svg.fill(svg.url('bar')), 3),
  ]),
  'play/row.png': svg.picture(32, 32, [
    svg.cutRect(0.5, 0.5, 31, 31, 8, svg.fill(palette.white, 0.12) + svg.stroke(palette.white, 1, 0.45)),
  ]),
  'play/ready.png': title('READY', 72, palette.rank.a),
  'play/go.png': title('GO!', 88, palette.tier.Master),
  'play/full_combo.png': title('FULL COMBO', 76, palette.rank.aa),
  'play/win.png': title('VICTORY', 96, palette.rank.aa),
  'play/lose.png': title('DEFEAT', 96, palette.rank.d),

  // Opens in frames 0 to 120 and closes in the ten after.
  'loading.csb': ui.root([
    band('band', [0, 0], 176, palette.cyan) + opening(130),
    ui.heading('title', '', [0, 52], 26, palette.cyan)
    { spacing: 4, anim: { opacity: motion.fadeIn(8, 28) } },
    loadingBar(1, 8),
    loadingBar(2, -22),
    loadingBar(3, -52),
  ]) { anim: { opacity: motion.fadeOut(120, 130) } },

  'ready.csb': ui.root([
    band('band', [0, 0], 120, palette.cyan) + opening(118),
    ui.sprite('ready', 'play/ready.png') { anim: {
      x: motion.tween(0, 24, -200, 0, 'expoOut') + motion.tween(66, 78, 0, 200, 'in'),
      opacity: motion.fadeIn(0, 12) + motion.fadeOut(66, 78),
    } },
    ui.sprite('go', 'play/go.png') { anim: {
      scale: motion.popIn(78, 92, 0.5),
      opacity: motion.fadeIn(78, 84) + motion.fadeOut(106, 116),
    } },
  ]),

  'fc_main.csb': ui.root(
    [band('band', [0, 0], 136, palette.gold) + lasting, shockwave(palette.gold)]
    + burst(palette.gold, 18) + [slam('play/full_combo.png')]
  ),

  'win_node.csb': ui.root([
    sky(palette.white),
    ui.node('halo', children=fanfare.halo(palette.gold, [0, 0], 20, 500)) { scale: 1.4 },
    band('band', [0, 0], 168, palette.gold) + lasting,
    ui.glow('light', [0, 0], [900, 300], palette.gold) { anim: { opacity: motion.pulse(0, 500, 40, 100, 5) } },
    shockwave(palette.gold),
  ] + burst(palette.gold, 24) + [slam('play/win.png')]),

  // The title lands by frame 70, then sinks a little while the band dims.
  'lose_node.csb': ui.root([
    sky(palette.slate),
    band('band', [0, 0], 168, palette.slate)
    { anim: lasting.anim { opacity: [[0, 255], [70, 255, 'sineInOut'], [210, 160]] } },
    ui.sprite('title', 'play/lose.png') { anim: {
      pos: [[8, [0, 40], 'expoOut'], [70, [0, 0], 'sineInOut'], [210, [0, -10]]],
      opacity: motion.fadeIn(8, 70),
    } },
  ]),
}
