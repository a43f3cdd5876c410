// The notes in the six colours that tell the subdivisions of a beat apart, and the words of the judgements.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local colours = {
  blue: palette.cyan,
  gray: '#C9D6EA',
  green: palette.green,
  pink: palette.pink,
  purple: '#A78BFF',
  yellow: palette.gold,
};

local halo(colour) = [
  svg.radial('halo', [[0.5, colour, 0.7], [0.7, colour, 0.22], [1, colour, 0]]),
  svg.circle(0, 0, 40, svg.fill(svg.url('halo'))),
];

local head(colour) = svg.centred(80, 80, [
  halo(colour),
  svg.radial('core', [[0.3, palette.white], [0.62, colour], [1, colour]]),
  svg.circle(0, 0, 22, svg.fill(svg.url('core')) + svg.stroke(palette.white, 2.5)),
]);

local ring(colour) =
  svg.centred(68, 68, [svg.arc(0, 0, 29, from, from + 100, svg.outline(colour, 2.5)) for from in [0, 180]]);

// Hollow and pointed, so that it cannot be taken for a tap. It faces right.
local longHead(colour) = svg.centred(80, 80, [
  halo(colour),
  svg.circle(0, 0, 20, svg.outline(palette.white, 6)),
  svg.path('M-4-8 5 0-4 8', svg.outline(palette.white, 4)),
]);

local body(colour) = svg.picture(80, 44, [
  svg.linear('band', [[0, colour, 0.6], [0.3, colour, 0.26], [0.7, colour, 0.26], [1, colour, 0.6]]),
  svg.rect(0, 3, 80, 38, svg.fill(svg.url('band'))),
  [svg.rect(0, y - 1.25, 80, 2.5, svg.fill(colour)) for y in [3, 41]],
  svg.rect(0, 21, 80, 2, svg.fill(palette.white, 0.6)),
]);

// Both tails join the body at their right edge.
local cap = 'M28 3A19 19 0 0 0 28 41';
local tailBack(colour) = svg.picture(28, 44, svg.path(cap, svg.fill(colour, 0.45)));
local tailFront(colour) = svg.picture(28, 44, [
  svg.path(cap, svg.outline(colour, 2.5)),
  svg.rect(24, 3, 4, 38, svg.fill(palette.white)),
]);

local skins(name) =
  local colour = colours[name], long = 'long/noteskin-light-long-' + name;
  {
    ['noteskin-light-object-' + name + '.png']: head(colour),
    ['noteskin-light-ring-' + name + '.png']: ring(colour),
    [long + '.png']: body(colour),
    [long + '_head.png']: longHead(colour),
    [long + '_tail_front.png']: tailFront(colour),
    [long + '_tail_back.png']: tailBack(colour),
  };

local word(x, y, name, paint, anchor) = svg.at(x, y, svg.group(
  svg.text(0, 0, std.asciiUpper(name), 27, svg.fill(paint) { letter_spacing: 2 }, anchor), { transform: 'skewX(-10)' }
));

// Cells of 200 by 50: a column for each side of the ring, and two rows that differ just enough to shimmer.
local judgement(name) =
  local colour = palette.judgement[name];
  local row(y, paint) = [word(180, y, name, paint, 'end'), word(218, y, name, paint, 'start')];
  svg.picture(400, 100, [
    svg.linear('rest', [[0.2, palette.white], [0.7, colour]]),
    svg.linear('lit', [[0.3, palette.white], [0.8, colour]]),
    svg.glowing(3, [row(42, svg.url('rest')), row(92, svg.url('lit'))], 0.5),
  ]);

local timing(words, colour) = svg.centred(60, 22, [
  svg.cutRect(-28, -10, 56, 20, 6, svg.fill(colour)),
  svg.text(0, 5, words, 14, svg.fill(palette.night) { letter_spacing: 1 }),
]);

local judgements = ['perfect', 'great', 'good', 'miss'];

std.foldl(function(all, name) all + skins(name), std.objectFields(colours), {})
+ { ['play-judgetext-' + name + '.png']: judgement(name) for name in judgements }
+ {
  'judgetext.png': svg.picture(200, 200, [
    word(100, 36 + 50 * i, judgements[i], palette.judgement[judgements[i]], 'middle')
    for i in std.range(0, 3)
  ], 1),
  'play_judge_fast.png': timing('FAST', '#7DB4FF'),
  'play_judge_slow.png': timing('SLOW', '#FF9C7A'),
}
