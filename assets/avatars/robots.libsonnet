// The machines. Each has a `body`, a `face` and the `colour` that glows around it.
local kit = import 'kit.libsonnet';
local svg = import 'lib/svg.libsonnet';

{
  orbi: {
    colour: kit.cyan.base,
    face: kit.litFace(254, '#4FF0FF'),
    body: [
      [
        svg.ellipse(0, 578 + 18 * i, 62 - 18 * i, 10 - 2 * i, svg.outline(kit.cyan.base, 6, 0.9 - 0.28 * i))
        for i in [0, 1, 2]
      ],
      kit.limb('M-78 420Q-136 440-140 484', 30, kit.steel),
      kit.ball(-140, 492, 31, kit.white),
      kit.limb('M78 424Q160 440 190 392', 30, kit.steel),
      kit.ball(196, 380, 33, kit.white),
      kit.blob('M-96 380H96Q118 540 0 556Q-118 540-96 380Z', kit.white),
      svg.circle(0, 464, 33, svg.fill(kit.ink)),
      svg.circle(0, 464, 20, svg.outline(kit.cyan.base, 7)),
      svg.circle(15, 450, 8, svg.fill(kit.pink.base)),
      kit.limb('M0 120Q0 84 22 66', 8, kit.steel),
      kit.lamp(30, 58, 21, kit.pink),
      svg.mirrored(kit.box(172, 256, 56, 124, 28, kit.cyan)),
      kit.box(0, 250, 336, 276, 126, kit.white),
      kit.box(0, 258, 270, 186, 84, kit.screen),
      kit.line('M-104 212Q-92 186-62 182', '#FFFFFF', 7, 0.3),
    ],
  },

  bolt:
    local orange = kit.tone('#FFD08A', '#FFA13D', '#D9681F');
    {
      colour: orange.base,
      face: kit.litFace(238, '#FFE36B'),
      body: [
        kit.box(0, 572, 290, 76, 38, kit.rubber),
        [kit.ball(x, 572, 21, kit.steel) for x in [-104, -35, 35, 104]],
        svg.mirrored([
          kit.limb('M104 410H168L196 456', 24, kit.steel),
          kit.limb('M176 512A32 32 0 1 1 228 500', 15, orange),
        ]),
        kit.box(0, 360, 90, 50, 8, kit.steel),
        kit.box(0, 454, 230, 168, 26, orange, [
          svg.rect(-120, 496, 240, 44, svg.fill(kit.gold.base)),
          [svg.line(x, 546, x + 40, 500, { stroke: kit.ink, stroke_width: 16 }) for x in [-140, -90, -40, 10, 60, 110]],
          kit.line('M-120 496H120'),
        ]),
        kit.blob('M12 388-26 440H-4L-12 480 26 426H4Z', kit.white, depth=3),
        svg.mirrored([kit.limb('M64 130 92 66', 8, kit.steel), kit.box(172, 238, 44, 84, 10, kit.steel)]),
        kit.lamp(-94, 60, 17, kit.cyan),
        kit.lamp(94, 60, 17, kit.pink),
        kit.box(0, 234, 324, 236, 44, orange),
        kit.box(0, 238, 260, 172, 26, kit.screen),
        kit.shine('M-136 136H-84'),
      ],
    },

  rocco:
    local red = kit.tone('#FF9C9C', '#FF5C6E', '#C42E5A');
    {
      colour: red.base,
      face: kit.drawnFace(286, 48),
      body: [
        svg.haze(0, 550, 130, 90, '#FFA13D', 0.8),
        kit.blob('M-62 500Q-84 566-40 590L-30 570Q-24 606 0 628Q24 606 30 570L40 590Q84 566 62 500Z', kit.gold, [
          svg.path('M-30 500Q-34 556 0 586Q34 556 30 500Z', svg.fill('#FFFFFF')),
        ]),
        svg.mirrored(kit.blob('M120 340Q226 390 214 548Q170 484 96 474Z', red)),
        kit.box(0, 496, 160, 50, 14, kit.steel),
        kit.blob('M0 28C170 130 176 340 108 488H-108C-176 340-170 130 0 28Z', kit.white, [
          kit.blob('M-170 0H170V160Q0 200-170 160Z', red),
          kit.blob('M-170 416Q0 446 170 416V446Q0 476-170 446Z', red, depth=6),
          [svg.circle(x, 396 - std.abs(x) / 12, 5, svg.fill(kit.steel.base)) for x in [-90, -45, 0, 45, 90]],
        ], 20),
        kit.shine('M-66 128Q-48 94-20 72'),
        kit.twinkles(kit.gold.base, [[-190, 180, 20], [196, 120, 14]]),
      ],
    },

  echo:
    local blue = kit.tone('#7FB6FF', '#3D7BFF', '#2A4CC4');
    {
      colour: blue.base,
      face: kit.litFace(356, '#7DFFC0', 44),
      body: [
        svg.at(0, 380, [
          kit.limb('M-170 0H170', 16, kit.steel),
          svg.mirrored(kit.box(194, 0, 74, 230, 10, blue, [
            kit.line('M194-120V120M150-58H240M150 0H240M150 58H240', kit.cyan.light, 4, 0.7),
          ])),
        ], turn=-8),
        svg.mirrored([kit.limb('M56 470 88 560', 12, kit.steel), kit.box(92, 570, 70, 28, 14, kit.white)]),
        kit.limb('M0 240V190', 22, kit.steel),
        svg.at(-4, 160, [
          kit.limb('M0 0V-66', 8, kit.steel),
          kit.blob('M-118-24H118Q100 52 0 52Q-100 52-118-24Z', kit.white),
          kit.lamp(0, -74, 15, kit.pink),
          [svg.arc(0, -74, radius, -42, 42, svg.outline(kit.cyan.base, 7)) for radius in [40, 64]],
        ], turn=18),
        kit.blob('M-84 228H84L140 284V436L84 492H-84L-140 436V284Z', kit.gold),
        kit.box(0, 358, 230, 168, 48, kit.screen),
        kit.shine('M-116 284-78 248H-44'),
      ],
    },

  pip:
    local green = kit.tone('#D2FFA8', '#8BE86B', '#3FB56B'), hull = kit.tone('#CDBBFF', '#9277FF', '#5B43C9');
    {
      colour: green.base,
      face: kit.drawnFace(276),
      body: [
        svg.linear('beam', [[0, green.light, 0.7], [1, green.base, 0]]),
        svg.path('M-70 500H70L140 636H-140Z', svg.fill(svg.url('beam'))),
        svg.mirrored([kit.limb('M44 190Q52 146 76 130', 9, green), kit.ball(80, 126, 17, kit.gold)]),
        kit.oval(0, 404, 78, 64, green),
        kit.oval(0, 278, 138, 106, green),
        svg.path(
          'M-168 410C-250-44 250-44 168 410Z', svg.fill(kit.cyan.light, 0.13) + svg.stroke(kit.cyan.light, 6, 0.85)
        ),
        kit.shine('M-146 220Q-134 160-108 132'),
        kit.oval(0, 496, 104, 40, kit.steel),
        kit.blob('M-168 396Q0 426 168 396Q250 428 240 456C200 530-200 530-240 456Q-250 428-168 396Z', hull),
        svg.mirrored(kit.oval(74, 412, 27, 20, green)),
        [kit.lamp(x, 474 - x * x / 1300, 14, kit.gold) for x in [-176, -92, 0, 92, 176]],
      ],
    },
}
