// The four cards of the login scene. Frames 0 to 30 bring one in, 30 to 200 idle, 201 to 260 press, 261 to 275 release.
local icons = import 'lib/icons.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';
local size = (import 'login/metrics.libsonnet').card;

local emblem(colour, mark) = svg.centred(144, 144, [
  svg.haze(0, 0, 72, 72, colour, 0.55),
  svg.linear('globe', [[0, colour, 0.55], [1, colour, 0.08]], [0.2, 0], [0.8, 1]),
  svg.circle(0, 0, 38, svg.fill(palette.navy)),
  svg.circle(0, 0, 38, svg.fill(svg.url('globe')) + svg.stroke(colour, 2)),
  mark,
]);
local initial(letter) = svg.text(0, 14, letter, 42, svg.fill(palette.white));

local detail(name, y=-56, height=52) = ui.paragraph(name, '', [0, y], [size[0] - 32, height], 16, palette.pale);

local card(order, key, title, colour, details) =
  local arrival = 3 * order, lights = ui.loginEffectLayout(size).children;
  ui.root([
    ui.glass('glass', [0, 0], size, 'solid'),
    ui.sprite('emblem', 'login/emblem_' + key + '.png', [0, 72]),
    ui.sprite('moon', 'login/moon.png', [0, 72]) {
      color: colour,
      anim: { rotation: [[30, 90 * order], [200, 90 * order + 360]] },
    },
    ui.heading('title', title, [0, -2], 26),
    ui.rule('rule', [0, -98], size[0] - 32),
    ui.node('able_node', [0, -120], [
      ui.caption('available_text', '', [0, 0], palette.cyan),
      ui.caption('unavailable_text', '', [0, 0], palette.slate) + ui.hidden,
    ]),
  ] + details + [light { color: colour } for light in lights]) {
    // Played on the holder, which stands in the middle of its button.
    anim: motion.slideIn(arrival, arrival + 21, [side / 2 for side in size], [0, -40]) {
      scale: [[200, 1, 'step'], [201, 0.97], [261, 0.97, 'backOut'], [275, 1]],
    },
  };

{
  'login/emblem_facebook.png': emblem(palette.blue, initial('F')),
  'login/emblem_google.png': emblem(palette.green, initial('G')),
  'login/emblem_twitter.png': emblem(palette.cyan, initial('T')),
  'login/emblem_guest.png': emblem(palette.pink, icons.draw('profile', 0, 0, 40, palette.white)),
  'login/moon.png': svg.centred(112, 112, [
    svg.circle(0, 0, 49, svg.outline(palette.white, 1, 0.3)),
    svg.arc(0, 0, 49, -60, 0, svg.outline(palette.white, 2, 0.8)),
    svg.circle(0, -49, 4, svg.fill(palette.white)),
  ]),

  'login_buttons/button01_facebook.csb': card(0, 'facebook', 'Facebook', palette.blue, [detail('facebook_detail')]),
  'login_buttons/button02_googleapple.csb':
    card(1, 'google', 'Google', palette.green, [ui.node('google_node', children=[detail('google_detail')])]),
  'login_buttons/button03_twitter.csb': card(2, 'twitter', 'Twitter', palette.cyan, [detail('twitter_detail')]),

  'login_buttons/03_yes.csb': ui.effectLayout(),
  'login_buttons/03_no.csb': ui.effectLayout(),
} + ui.localizedByFolder(
  'login_buttons/button04_guest',
  function(tr) card(3, 'guest', tr('Guest', '게스트', 'ゲスト'), palette.pink, [
    detail('guest_detail', -38, 24),
    detail('guest_warn', -72, 40) { fontSize: 14, textColor: palette.pink },
  ])
)
