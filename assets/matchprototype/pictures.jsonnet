// The pictures of the two matching prototypes.
local art = import 'lib/art.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local flipped(content) = svg.group(content, { transform: 'scale(-1 1)' });

// A bracket round the screen's centre, which lies 319 points to the right of the picture's.
local bracket(colour) = [
  svg.glowing(4, svg.arc(319, 0, 250, 232, 308, svg.outline(colour, 3))),
  svg.arc(319, 0, 262, 246, 294, svg.outline(colour, 1, 0.5)),
  [svg.path('M122 ' + y + 'L70 ' + 1.3 * y + 'H-240', svg.outline(colour, 1, 0.45)) for y in [-154, 154]],
];

local arcs(number) =
  local radius = 96 + 15 * number, count = 2 + number % 3;
  local colour = [palette.cyan, palette.pale, palette.pink, palette.blue][number % 4];
  svg.centred(2 * radius + 8, 2 * radius + 8, [
    local start = 360 * i / count + 47 * number;
    svg.arc(0, 0, radius, start, start + 130 / count, svg.outline(colour, 1 + 2 * (number % 2), 0.6))
    for i in std.range(1, count)
  ], 1.5);

local ticks(radius, count, length, colour) = svg.centred(2 * radius + 4, 2 * radius + 4, [
  svg.at(0, 0, svg.line(0, -radius, 0, length - radius, svg.stroke(colour, 1.5, 0.7)), 1, 360 * i / count)
  for i in std.range(1, count)
], 1.5);

local portrait(colour, emblem) = svg.centred(104, 104, [
  svg.circle(0, 0, 48, svg.fill(palette.navy) + svg.stroke(colour, 2)),
  emblem,
]);
local planet = [
  svg.linear('planet', [palette.cyan, palette.violet]),
  svg.circle(0, 0, 22, svg.fill(svg.url('planet'))),
  svg.at(0, 0, svg.path('M-20-9A38 11 0 1 0 20-9', svg.outline(palette.white, 3)), 1, -20),
];

local word(words, colour) = svg.centred(320, 56, [
  svg.cutRect(-132, -22, 264, 44, 12, svg.fill(palette.night, 0.9) + svg.stroke(colour, 1, 0.5)),
  svg.glowing(5, svg.text(0, 9, words, 26, svg.fill(colour) { letter_spacing: 8 }), 0.7),
]);

// Off centre, so that both keep the same margin to the screen's edge.
local cardFrame(left, accent) = svg.centred(320, 380, svg.at(left, -160, art.glass(276, 340, accent)));

{
  '1_bg.png': svg.picture(1136, 640, art.sky(600, salt=3), 1),
  '2_scale_circle.png': svg.centred(520, 520, [
    svg.radial('pulse', [[0.6, palette.cyan, 0], [0.97, palette.cyan, 0.3], [1, palette.cyan, 0]]),
    svg.circle(0, 0, 258, svg.fill(svg.url('pulse'))),
  ], 0.5),
  '3_1_main_frame_left.png': svg.centred(498, 440, bracket(palette.cyan), 1.5),
  '3_2_main_frame_right.png': svg.centred(498, 440, flipped(bracket(palette.pink)), 1.5),
  '6_1_spin_vector.png': ticks(96, 60, 6, palette.cyan),
  '6_2_spin_vector.png': ticks(82, 12, 10, palette.pink),
  'vs.png': svg.centred(160, 120, [
    svg.linear('versus', [palette.cyan, palette.white, palette.pink], [0, 0], [1, 0]),
    svg.glowing(6, svg.text(0, 26, 'VS', 76, svg.fill(svg.url('versus'))), 0.8),
  ]),
  'matching.png': word('MATCHING', palette.pale),
  'complete.png': word('COMPLETE', palette.cyan),
  'player_icon_sample.png': portrait(palette.cyan, planet),
  'plugin-item-sample03.png': portrait(palette.pale, planet),
  'waiting_icon.png': portrait(palette.steel, svg.text(0, 17, '?', 50, svg.fill(palette.slate))),
  'player_frame_left.png': cardFrame(-119, palette.cyan),
  'player_frame_right.png': cardFrame(-157, palette.pink),
  'difficulty.png': svg.centred(88, 28, [
    svg.cutRect(-42, -12, 84, 24, 8, svg.fill(palette.difficulty.core)),
    svg.text(0, 6, 'CORE', 16, svg.fill(palette.night) { letter_spacing: 2 }),
  ]),
} + { ['5_' + number + '_trans_vector.png']: arcs(number) for number in std.range(1, 8) }
