// The pieces of the title's logo (CLogoLayer). All are drawn about the centre of the screen.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local wordmark = import 'login/wordmark.libsonnet';

// The code slides strips of this size over the letters, and leaves the last one, at the bottom, in place.
local sheet(content, density=2) = svg.centred(600, 150, content, density);

local dot(colour) = svg.centred(48, 48, [
  svg.haze(0, 0, 24, 24, colour),
  svg.circle(0, 0, 8, svg.fill(colour)),
  svg.circle(-2, -2, 3, svg.fill(palette.white, 0.85)),
]);

// Only the edges of the letters.
local traced(colour) = sheet(svg.glowing(3, [
  svg.element('mask', { id: 'edge', maskUnits: 'userSpaceOnUse', x: -300, y: -75, width: 600, height: 150 }, [
    wordmark.letters(palette.white, wordmark.weight + 1),
    wordmark.letters(palette.black, wordmark.weight - 2),
  ]),
  svg.rect(-300, -75, 600, 150, svg.fill(colour) { mask: svg.url('edge') }),
]));

local flare(colour, sparkles) = sheet([
  svg.blurred(6, wordmark.letters(colour, wordmark.weight + 4)),
  wordmark.letters(palette.white),
  [svg.sparkle(at[0], at[1], 22, svg.fill(palette.white)) for at in sparkles],
], 1.5);

local fadingLine(id, colour, width, y=0, thickness=2) = [
  svg.linear(id, [[0, colour, 0], [0.25, colour, 1], [0.75, colour, 1], [1, colour, 0]], to=[1, 0]),
  svg.rect(-width / 2, y - thickness / 2, width, thickness, svg.fill(svg.url(id))),
];

local prompt(words) = svg.centred(600, 64, [
  fadingLine('band', palette.night, 600, thickness=44),
  [svg.faded(0.6, fadingLine('edge', palette.cyan, 600, y, 1)) for y in [-22, 22]],
  svg.glowing(4, svg.text(2, 8, words, 23, svg.fill(palette.white) { letter_spacing: 5 }), 0.7),
  svg.mirrored(svg.path('M176-7 169 0 176 7M188-7 181 0 188 7', svg.outline(palette.cyan, 2))),
]);

{
  'title-outline-1.png': traced(palette.cyan),
  'title-outline-2.png': traced(palette.pink),
  'title-base.png': svg.centred(840, 280, [
    svg.blurred(22, svg.rect(-320, -56, 640, 146, svg.fill(palette.night, 0.94), 60)),
    svg.blurred(18, svg.faded(0.5, wordmark.letters(palette.blue, 20))),
  ], 0.5),
  'title-stroke.png': sheet([
    svg.faded(0.75, svg.blurred(5, wordmark.letters(palette.cyan))),
    svg.at(2.5, 3, wordmark.letters('#B04BE0')),
  ]),
  'title-main.png': sheet([wordmark.moonPath, wordmark.face]),
  'title-stroke-2.png': sheet(svg.glowing(2, wordmark.letters(palette.white, wordmark.weight + 1))),
  'title-highlight-1.png': flare(palette.cyan, [[-250, -30], [64, -38]]),
  'title-highlight-2.png': flare(palette.pink, [[-6, 40], [270, -38]]),
  'title-line.png': svg.centred(1000, 24, [
    svg.blurred(3, fadingLine('glow', palette.cyan, 1000, thickness=5)),
    fadingLine('core', palette.white, 1000),
  ], 1),
  'title-circle-base.png':
    svg.centred(32, 32, svg.circle(0, 0, 12.5, svg.fill(palette.night) + svg.stroke(palette.pale, 1.5))),
  'title-circle-red.png': dot(palette.red),
  'title-circle-blue.png': dot(palette.blue),
  'title-circle-yellow.png': dot(palette.gold),
  'title-circle-green.png': dot(palette.green),
  'title-copyright.png': svg.centred(560, 28, [
    svg.text(3, 5, 'RHYTHM IN ORBIT  ·  © ORBITUNE', 14, svg.fill(palette.pale) { letter_spacing: 5 }, bold=false),
    svg.mirrored(svg.line(200, 0, 272, 0, svg.stroke(palette.pale, 1, 0.45))),
  ]),
  'title-start.png': prompt('TOUCH TO START'),
  'title-start_ko.png': prompt('화면을 터치하세요'),
  'locale_ja/title-start.png': prompt('タップしてスタート'),

  'login/wordmark.png': svg.centred(600, 120, [
    wordmark.moonPath,
    wordmark.face,
    svg.circle(-223, 0, 10, svg.fill(palette.pink)),
    svg.circle(-176, -23, 8, svg.fill(palette.cyan) + svg.stroke(palette.night, 3)),
  ], 1),
}
