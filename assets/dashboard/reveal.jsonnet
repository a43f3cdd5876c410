// The reveal of a new avatar. Frames 0 to 60: light gathers, flashes and leaves the avatar. 60 to 360 loop.
local badges = import 'lib/badges.libsonnet';
local fanfare = import 'lib/fanfare.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local stage = [344, 328], flash = 20, entered = 60, last = 360;
local textLeft = 656;

local line(node, from) = node { anim: motion.slideIn(from, std.min(from + 26, entered), node.pos, [48, 0]) };

local gathering(index) =
  local from = 3 * index;
  ui.ring('gathering_' + index, stage, 240, palette.white) {
    anim: {
      scale: motion.tween(from, flash, 3.2, 0.2, 'in'),
      opacity: motion.fadeIn(from, flash - 1) + [[flash, 0]],
    },
  };

local frame(grade) =
  local metal = palette.grade[grade];
  ui.node(grade, children=[
    ui.glow('aura', [0, 0], [640, 640], metal.base) { anim: { opacity: motion.tween(0, flash, 0, 170, 'in') } },
  ] + fanfare.halo(metal.base, [0, 0], flash, last, 1.3));

// Silver and gold add twinkles, large ones behind the avatar and small ones before it.
local twinkles(name, colour, count, size, salt) = ui.node(name, stage, [
  ui.sprite('twinkle_' + i, 'ui/sparkle.png', svg.polar(170 + 120 * svg.noise(i, salt), 360 * i / count + 17 * salt))
  + ui.additive {
    color: colour,
    scale: size * (0.6 + 0.6 * svg.noise(i, salt + 1)),
    anim: {
      local rest = if i % 2 == 0 then 255 else 40,
      opacity: motion.tween(flash, entered - 1, 0, rest) + motion.pulse(entered, last, rest, 295 - rest, 2 + i % 3),
    },
  }
  for i in std.range(1, count)
]);

local avatar = ui.node('avatar_node', stage) {
  anim: {
    opacity: motion.fadeIn(4, 12),
    color: [[flash - 1, palette.night, 'step'], [flash, palette.white]],
    scale: motion.tween(4, flash - 1, 0.6, 0.5) + motion.tween(flash, flash + 26, 0.6, 0.8, 'backOut'),
    y: motion.pulse(entered, last, stage[1], stage[1] + 12, 2),
  },
};

local words = [
  line(ui.heading('newavatar_header_text', '', [textLeft, 472], 30, palette.gold) + ui.left { spacing: 4 }, 24),
  // The code measures from these two, so they fade in where they stand.
  ui.heading('avatar_name', '', [textLeft, 400], 60) + ui.left
  { maxWidth: 312, anim: { opacity: motion.fadeIn(28, 44) } },
  ui.node('grade_text', [textLeft, 392], [
    mark { anchor: [0, 0.5], pos: [6, 0] }
    for mark in badges.gradeMarks('', [0, 0], 'popup_', '_text', 1.3).children
  ]) { anim: { opacity: motion.fadeIn(40, 48), scale: motion.tween(40, 58, 1.8, 1, 'expoOut') } },
  line(ui.glass('comment_window', [textLeft + 216, 288], [432, 112], 'gold'), 30),
  line(ui.paragraph('character_comment', '', [textLeft + 216, 288], [384, 88], 21) { align: 'left' }, 32),
  line(ui.text('note', '', [textLeft, 204], 17, palette.pale) + ui.left { maxWidth: 432 }, 34),
  ui.button('button_ok', [textLeft + 112, 136], [224, 60], fontSize=22) {
    anim: { opacity: motion.fadeIn(46, entered), visible: [[0, false], [46, true]] },
  },
];

{
  'new_avatar.csb': ui.root([
    ui.backdrop(image='ui/sky_high.png')
    { type: 'image', touch: true, color: '#8088A8', anim: { opacity: motion.fadeIn(0, 8) } },
    ui.node('frame_node', stage, std.map(frame, badges.gradeNames)),
    twinkles('silver_back', palette.pale, 6, 1.1, 1),
    twinkles('gold_back', palette.gold, 10, 1.4, 2),
  ] + std.map(gathering, [0, 1, 2]) + fanfare.burst(palette.white, stage, flash, entered - flash, 1.4) + [
    avatar,
    twinkles('silver_front', palette.white, 6, 0.6, 3),
    twinkles('gold_front', palette.grade.gold.light, 10, 0.7, 4),
  ] + words + [
    ui.glow('flash', stage, [1100, 1100], palette.white) {
      anim: {
        opacity: motion.fadeIn(flash - 4, flash) + motion.fadeOut(flash + 1, flash + 20),
        visible: [[0, true], [flash + 20, false]],
      },
    },
  ]),
}
