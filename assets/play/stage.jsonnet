// The pictures of the field itself: sky, lanes, ring, and the lights that mark the beat and a touched lane.
local art = import 'lib/art.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local field = import 'play/field.libsonnet';

local screen(content, density=1) = svg.picture(1136, 640, content, density);
local whole(style) = svg.rect(0, 0, 1136, 640, style);
local ground = [
  svg.radial('ground', ['#0F1A42', '#090F27', '#050816'], radius=0.75),
  whole(svg.fill(svg.url('ground'))),
];
local stars = svg.faded(0.6, art.stars(1136, 640, 200, 3));
local orbits = [svg.circle(568, 320, radius, svg.outline(palette.pale, 1, 0.06)) for radius in [216, 336, 472]];
local hub = [
  svg.radial('hub', [[0, palette.night, 0.95], [0.75, '#0B1538', 0.95], [1, '#16307A', 0.95]]),
  svg.circle(0, 0, field.ringRadius, svg.fill(svg.url('hub'))),
  field.alongLanes(svg.circle(field.ringRadius, 0, 27, svg.fill(palette.night, 0.7))),
  svg.faded(0.7, field.ring(palette.pale, 2)),
  svg.circle(0, 0, 3, svg.fill(palette.pale, 0.5)),
];

// A touched quadrant, with the ring's centre at its bottom left.
local laneTouch = svg.picture(568, 320, [
  svg.linear('beam', [[0, palette.cyan, 0.42], [0.35, palette.blue, 0.2], [1, palette.blue, 0]], to=[1, 0]),
  svg.at(0, 320, turn=-field.laneSlope, content=[
    svg.rect(field.ringRadius, -field.laneWidth / 2, 400, field.laneWidth, svg.fill(svg.url('beam'))),
    svg.circle(field.ringRadius, 0, 27, svg.fill(palette.cyan, 0.3) + svg.stroke(palette.white, 2.5, 0.9)),
  ]),
], 1);

{
  'play/sky.png': screen([ground, field.nebula, stars, orbits]),
  'play/lane.png': svg.picture(584, 68, svg.at(-80, 34, field.lane), 1.5),
  'play/hub.png': svg.centred(232, 196, hub),
  'play/orbit.png': svg.centred(288, 288, [
    [svg.arc(0, 0, 138, from, from + 70, svg.outline(palette.cyan, 1.5, 0.22)) for from in [0, 120, 240]],
    [svg.at(0, 0, svg.circle(0, -138, 2.5, svg.fill(palette.cyan, 0.5)), turn=from) for from in [0, 120, 240]],
  ]),
  'play-judgecircle-tick.png': svg.centred(128, 128, field.ticks(58, palette.pale)),

  // At four times its size its edge lies on the corners.
  'play-circle-grad.png': svg.centred(324, 324, [
    svg.radial('wave', [[0.84, palette.blue, 0], [0.975, palette.blue, 0.13], [1, palette.blue, 0]]),
    svg.circle(0, 0, 162, svg.fill(svg.url('wave'))),
  ], 1),
  'play-lane-glow.png': svg.centred(72, 80, svg.at(0, 0, turn=field.laneSlope, content=[
    svg.linear('trail', [[0, palette.cyan, 0], [1, palette.cyan, 0.16]], to=[1, 0]),
    svg.rect(-22, -31, 22, 62, svg.fill(svg.url('trail'))),
    svg.rect(-0.75, -31, 1.5, 62, svg.fill(palette.pale, 0.4)),
  ])),
  'play-lanetouch.png': laneTouch,
  'play_circlenote_touchguide.png': svg.centred(128, 128, [
    svg.haze(0, 0, 60, 60, palette.pink, 0.55),
    svg.circle(0, 0, 11, svg.fill(palette.white)),
    svg.circle(0, 0, 22, svg.outline(palette.pink, 2.5)),
    [svg.at(0, 0, svg.path('M-8-44 0-35 8-44', svg.outline(palette.white, 3)), turn=90 * i) for i in std.range(0, 3)],
  ]),

  // The same field in layers, for CGameBackgroundLayer.
  'bg-cyber.png': screen(ground, 0.5),
  'bg-black-overlay.png': screen(whole(svg.fill(palette.black, 0.3)), 0.125),
  'bg-cyber-base.jpg': screen([ground, field.nebula], 0.5),
  'bg-cyber-overlay.png': screen([stars, orbits]),
  'play-bg-lane.png': screen(svg.at(568, 320, [field.alongLanes(field.lane), hub])),
  'play-toucharea.png': screen(svg.path(
    'M568 0V240M568 400V640M0 320H488M648 320H1136M488 240H648V400H488Z', svg.outline(palette.pale, 1, 0.16)
  )),
}
