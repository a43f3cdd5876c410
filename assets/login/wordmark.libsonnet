// The name of the game in single strokes, about the origin. The letters stand so that the logo's four dots fall on the
// heart of the O, on its moon's path, and on the waists of the R and the B.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local strokes = std.join('', [
  'M-223-37a37 37 0 1 0 0 74a37 37 0 1 0 0-74Z',  // O
  'M-150 42V-36H-122a18 18 0 0 1 0 36H-150M-124 0-102 40',  // R
  'M-78 0H-49a18 18 0 0 0 0-36H-78V36H-46a18 18 0 0 0 0-36Z',  // B
  'M-4-42V42',  // I
  'M12-36H72M42-36V42',  // T
  'M88-42V13a23 23 0 0 0 46 0V-42',  // U
  'M158 42V-36H161L203 36H206V-42',  // N
  'M276-36H230V36H276M230 0H268',  // E
]);

{
  weight: 12,

  letters(paint, weight=$.weight)::
    svg.path(strokes, svg.outline(paint, weight) { stroke_linecap: 'butt', stroke_linejoin: 'miter' }),

  face: [
    svg.linear('face', [[0.1, palette.white], [0.5, '#D5FBFF'], [1, palette.cyan]]),
    $.letters(svg.url('face')),
  ],

  moonPath: [
    svg.arc(-223, 0, 52.3, 130, 424, svg.outline(palette.cyan, 1.2, 0.7)),
    svg.arc(-223, 0, 52.3, -20, 64, svg.outline(palette.cyan, 2.5)),
  ],
}
