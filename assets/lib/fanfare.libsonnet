// The light around something that has been won. It lands at `at` in frame `lands`.
local motion = import 'motion.libsonnet';
local svg = import 'svg.libsonnet';
local ui = import 'ui.libsonnet';

{
  // Its turns end at frame `last`; 30 degrees in 150 frames lets them loop.
  halo(colour, at, lands, last, dialScale=0.76):: [
    ui.sprite('rays', 'ui/rays.png', at) + ui.additive {
      color: colour,
      scale: 1.3,
      anim: { opacity: motion.tween(lands, lands + 24, 0, 150), rotation: [[0, 0], [last, last / 5]] },
    },
    ui.sprite('dial', 'ui/dial.png', at) {
      color: colour,
      anim: {
        opacity: motion.tween(lands, lands + 16, 0, 200),
        scale: motion.tween(lands, lands + 40, 0.4, dialScale, 'expoOut'),
        rotation: [[0, 0], [last, -last / 5]],
      },
    },
  ],

  burst(colour, at, lands, frames=60, reach=1)::
    local ends = lands + frames;
    local dying = [[lands - 1, 0, 'step']] + motion.tween(lands, ends, 255, 0, 'in');
    local flight(i) = svg.polar(reach * (200 + 160 * svg.noise(i)), 22.5 * i, at[0], at[1]);
    local widening = motion.tween(lands, ends, 0.6, 2.6 * reach);
    [ui.ring('wave', at, 240, colour) { anim: { opacity: dying, scale: widening } }]
    + [
      ui.sprite('spark_' + i, 'ui/sparkle.png') + ui.additive {
        color: colour,
        scale: 0.5 + 0.6 * svg.noise(i, 1),
        anim: { opacity: dying, pos: motion.tween(lands, ends, at, flight(i), 'expoOut') },
      }
      for i in std.range(1, 16)
    ],
}
