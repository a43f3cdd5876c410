// The wipe between screens. It covers the screen from frame 10 to frame 24 and is gone by frame 46.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local covered = 10, parting = 24, gone = 46;
local half = [ui.width, ui.height / 2];

// `side` is 1 for the upper shutter and -1 for the lower.
local shutter(name, side) =
  local shut = if side > 0 then half[1] else 0, open = shut + side * (half[1] + 24);
  local edge = [ui.width / 2, if side > 0 then 0 else half[1]];
  ui.panel(name, [0, open], half, [
    ui.glow('light', edge, [1500, 44], if side > 0 then palette.cyan else palette.pink),
    ui.rule('edge', edge, 1500, palette.white),
  ]) {
    fill: palette.night + 'FF',
    anim: { y: motion.tween(0, covered - 1, open, shut, 'in') + motion.tween(parting, gone, shut, open, 'inOut') },
  };

{
  'matching-trans.csb': ui.root([
    shutter('lower', -1),
    shutter('upper', 1),
    ui.ring('ring', ui.centre, 184) + ui.additive {
      opacity: 0,
      anim: {
        opacity: motion.fadeIn(6, covered) + motion.fadeOut(parting - 4, gone - 6),
        scale: motion.tween(6, gone, 0.2, 1.6, 'expoOut'),
      },
    },
  ]),
}
