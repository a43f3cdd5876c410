// The living things. Each has a `body`, a `face` and the `colour` that glows around it.
local kit = import 'kit.libsonnet';
local svg = import 'lib/svg.libsonnet';

local nose(y) = svg.path('M-9 ' + y + 'h18l-9 10Z', svg.fill(kit.ink) + svg.stroke(kit.ink, 5));

{
  luna:
    local fur = kit.tone('#FFFFFF', '#F6EBFF', '#C7AEEB'), suit = kit.tone('#D9C4FF', '#AE8CFF', '#7657D6');
    local ear(x, turn) =
      svg.at(x, 232, kit.oval(0, -100, 46, 112, fur, svg.ellipse(0, -88, 20, 76, svg.fill(kit.pink.base))), turn=turn);
    {
      colour: suit.base,
      face: kit.drawnFace(318, 58),
      body: [
        ear(-56, -10),
        ear(60, 22),
        kit.ball(104, 540, 34, fur),
        svg.mirrored([kit.limb('M70 452 128 494', 38, suit), kit.ball(136, 500, 26, fur)]),
        kit.oval(0, 496, 98, 92, suit),
        svg.mirrored(kit.oval(56, 588, 50, 28, fur)),
        kit.blob('M6 462A36 36 0 1 0 34 516A30 30 0 0 1 6 462Z', kit.gold, depth=4),
        kit.blob('M0 192C120 192 166 280 166 336C166 410 80 432 0 432S-166 410-166 336C-166 280-120 192 0 192Z', fur),
        svg.at(-102, 222, kit.solid(svg.polygon(svg.star(5, 36, 19)), kit.gold, depth=4), turn=-15),
        kit.twinkles(kit.gold.base, [[-200, 150, 18], [208, 270, 13]]),
      ],
    },

  miso:
    local fur = kit.tone('#FFF6E0', '#FFE0AE', '#E0A56E'), teal = kit.tone('#9CF5E2', '#35CDB8', '#1B8F96');
    {
      colour: teal.base,
      face: kit.drawnFace(282, 56),
      body: [
        kit.limb('M80 560C200 580 150 470 204 446', 32, fur),
        kit.blob(
          'M-80 380H80Q140 520 104 584H-104Q-140 520-80 380Z', teal, kit.line('M-22 410V462M22 410V450', '#FFFFFF', 7)
        ),
        svg.mirrored([
          kit.oval(50, 584, 44, 30, fur, kit.line('M38 592V614M64 592V614', width=5)),
          kit.blob(
            'M40 166 138 70Q166 150 146 230Z',
            fur,
            svg.path('M84 160 128 114Q138 156 132 190Z', svg.fill(kit.pink.base))
          ),
        ]),
        kit.oval(0, 274, 162, 130, fur, kit.line('M0 144V192M-38 146-34 180M38 146 34 180', '#E58A45', 15)),
        svg.mirrored([
          kit.line('M118 306 146 302M114 326 138 332', width=5),
          kit.box(170, 268, 54, 116, 26, kit.rubber, kit.line('M176 238V298', teal.base, 8)),
        ]),
        nose(292),
        svg.at(
          -204, 130, [kit.line('M0 40V-14Q8 6 24 6', teal.light, 7), svg.ellipse(-11, 41, 14, 11, svg.fill(teal.light))]
        ),
      ],
    },

  jelli:
    local bell = kit.tone('#FFD9FA', '#F79BFF', '#B765E8'), arm = kit.tone('#C4FBFF', '#8FD8FF', '#5DA0F0');
    {
      colour: bell.base,
      face: kit.drawnFace(262, 58),
      body: [
        svg.mirrored([
          kit.limb('M128 370C110 440 200 450 184 520Q178 548 204 556', 20, arm),
          kit.limb('M64 380C36 460 116 480 88 548Q76 580 100 596', 28, bell),
        ]),
        kit.limb('M0 380C-30 450 30 490 0 550Q-12 580 0 606', 22, arm),
        kit.blob(
          'M-190 350C-206 20 206 20 190 350Q186 408 114 380'
          + 'Q76 420 38 386Q0 422-38 386Q-76 420-114 380Q-186 408-190 350Z',
          bell,
          [
            svg.circle(spot[0], spot[1], spot[2], svg.fill('#FFFFFF', 0.55))
            for spot in [[62, 146, 20], [108, 180, 12], [14, 128, 9]]
          ],
          20
        ),
        kit.shine('M-144 222Q-124 160-74 138'),
        [
          svg.circle(bubble[0], bubble[1], bubble[2], svg.fill(arm.base, 0.2) + svg.stroke(arm.light, 4))
          for bubble in [[-196, 110, 20], [-160, 62, 11], [204, 140, 14]]
        ],
      ],
    },

  hoot:
    local plume = kit.tone('#8F9BFF', '#5E66DB', '#3A3A9E'), cream = kit.tone('#FFFDF2', '#FFF0CF', '#E8C99B');
    local silhouette = 'M0 130Q70 130 100 122L166 72Q176 130 160 180C200 330 200 580 0 580'
                       + 'S-200 330-160 180Q-176 130-166 72L-100 122Q-70 130 0 130Z';
    {
      colour: plume.light,
      face: kit.drawnFace(266, 66, false),
      body: [
        svg.mirrored(
          [
            kit.blob('M140 300Q250 380 222 520Q196 510 186 486Q176 510 140 500Z', plume),
            kit.oval(58, 586, 42, 22, kit.gold),
          ]
        ),
        kit.blob(silhouette, plume, [
          svg.ellipse(0, 500, 112, 112, svg.fill(cream.base)),
          [
            kit.line('M' + feather + 'q16 22 32 0', cream.dark, 7)
            for feather in ['-40 432', '8 432', '-64 474', '-16 474', '32 474', '-40 516', '8 516']
          ],
        ], 20),
        kit.blob('M0 206C50 140 152 176 152 262S60 366 0 340C-60 366-152 348-152 262S-50 140 0 206Z', cream, depth=8),
        svg.mirrored(svg.circle(68, 256, 58, svg.outline(kit.gold.dark, 6))),
        kit.blob('M0 284 22 304 0 346-22 304Z', kit.gold, depth=5),
        kit.twinkles(kit.gold.base, [[0, 164, 18], [-214, 210, 14], [216, 160, 18]]),
      ],
    },

  ringlet:
    local globe = kit.tone('#BFFFF0', '#5FE3C4', '#1FA5A8');
    local ring(data) = svg.at(0, 372, [kit.limb(data, 30, kit.pink), kit.line(data, kit.pink.light, 5)], turn=-11);
    {
      colour: globe.base,
      face: kit.drawnFace(282, 56),
      body: [
        ring('M-228 0A228 62 0 0 1 228 0'),
        svg.mirrored([kit.limb('M54 480V560', 20, globe), kit.oval(66, 578, 44, 26, kit.white)]),
        kit.ball(0, 320, 178, globe, [
          kit.line('M-190 200Q0 210 150 150', '#FFFFFF', 24, 0.4),
          kit.line('M-150 480Q20 490 180 420', globe.dark, 22, 0.6),
        ]),
        ring('M-228 0A228 62 0 0 0 228 0'),
        kit.ball(150, 100, 34, kit.gold, svg.circle(142, 92, 8, svg.fill(kit.gold.dark))),
        kit.ball(-176, 136, 17, kit.white),
        kit.twinkles('#FFFFFF', [[-60, 84, 16], [206, 520, 14]]),
      ],
    },

  ember:
    local fur = kit.tone('#FFB27A', '#FF7A45', '#D1432E'), bib = svg.fill('#FFF6EA');
    local head = 'M0 154C90 154 140 204 152 262L196 306 166 318 178 346Q90 410 0 410'
                 + 'T-178 346L-166 318-196 306-152 262C-140 204-90 154 0 154Z';
    {
      colour: fur.base,
      face: kit.drawnFace(284, 58),
      body: [
        svg.haze(170, 400, 84, 130, kit.cyan.base, 0.6),
        kit.blob('M50 580C250 610 262 420 214 300Q202 350 180 366L170 336C110 400 150 480 50 500Z', kit.cyan, [
          svg.path('M40 600V470L150 452 166 490 196 456 210 496 260 462V620Z', svg.fill(fur.base)),
        ]),
        svg.at(-20, 0, [
          kit.blob(
            'M-62 380H62Q116 510 88 590H-88Q-116 510-62 380Z',
            fur,
            svg.path('M-54 390H54Q50 480 0 516Q-50 480-54 390Z', bib)
          ),
          svg.mirrored(kit.oval(44, 588, 38, 25, kit.rubber)),
        ]),
        svg.mirrored(
          kit.blob(
            'M30 176Q70 80 146 40Q180 140 138 236Z', fur, svg.path('M76 180Q96 122 132 96Q144 150 126 206Z', bib)
          )
        ),
        kit.blob(head, fur, [
          svg.path('M-200 300Q-70 270 0 300Q70 270 200 300V420H-200Z', bib),
        ]),
        svg.sparkle(0, 204, 24, bib),
        nose(296),
      ],
    },

  nova:
    local cape = kit.tone('#FF9AD5', '#E455C4', '#9433B0');
    {
      colour: kit.gold.base,
      // A gold star would lose gold starry eyes.
      face: kit.drawnFace(338, 52) { star: kit.cyan.base },
      body: [
        kit.blob('M-110 320H110Q200 450 214 566Q110 540 0 590Q-110 540-214 566Q-200 450-110 320Z', cape),
        kit.blob(
          'M-26 130Q0 86 26 130L80 236 204 254Q254 264 218 300L132 388 152 520Q158 570 112 548L0 488-112 548'
          + 'Q-158 570-152 520L-132 388-218 300Q-254 264-204 254L-80 236Z', kit.gold, depth=20
        ),
        kit.shine('M-52 226-18 158'),
        svg.at(22, 104, [
          kit.blob('M-46 20-58-44-24-18 0-58 24-18 58-44 46 20Z', kit.white, depth=6),
          svg.circle(0, -4, 10, svg.fill(cape.base)),
        ], turn=14),
        kit.twinkles(kit.gold.light, [[-170, 140, 28], [186, 160, 20], [-222, 420, 15], [226, 400, 12]]),
      ],
    },
}
