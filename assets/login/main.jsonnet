// The login scene: frames 0 to 60 bring it in, 61 to 930 loop.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';
local metrics = import 'login/metrics.libsonnet';

// The code puts a card into the holder, which it knows by the tag 0.
local slot(column, holder) = ui.touchArea(
  holder + '_position',
  [568 + (column - 1.5) * (metrics.card[0] + metrics.cardGap), 276],
  metrics.card,
  [ui.node(holder, [side / 2 for side in metrics.card]) { tag: 0 }],
);

// The code makes a web view as wide as this panel and up to 512 points high, and centres it on (568, 250) of
// "access_node".
local accessPanel(tr) =
  local width = 720, page = 512, bar = 56;
  ui.panel('access_panel', [568 - width / 2, 36], [width, page + bar], [
    ui.veil(pos=[width / 2, (page + bar) / 2]),
    ui.panel('paper', [0, 0], [width, page]) { fill: palette.paper },
    ui.panel('bar', [0, page], [width, bar]) { fill: '#17265A' },
    ui.icon('link', 'link', [32, page + bar / 2], 22, palette.cyan),
    ui.heading('title', tr('SIGN IN', '로그인', 'ログイン'), [56, page + bar / 2], 22) + ui.left,
    ui.node('access_node', [width / 2 - 568, page / 2 - 250]),
    ui.touchArea('quit_button', [width - bar / 2, page + bar / 2], [bar, bar], [
      ui.icon('icon', 'close', [bar / 2, bar / 2], 26, palette.white),
    ]) + ui.litWhenPressed,
  ]) + ui.hidden;

{
  // Keeps the rings out of the words.
  'login/shade.png':
    svg.centred(800, 260, svg.blurred(24, svg.rect(-330, -72, 660, 144, svg.fill('#0A1230', 0.96), 60)), 0.5),
} + ui.localizedByFolder('login_main', function(tr) ui.root([
  ui.sprite('shade', 'login/shade.png', [568, 492]) { anim: { opacity: motion.fadeIn(0, 30) } },
  ui.glow('aura', [568, 528], [640, 220], palette.blue) {
    anim: { opacity: motion.tween(0, 60, 0, 70) + motion.pulse(61, 930, 70, 120, 3) },
  },
  ui.sprite('wordmark', 'login/wordmark.png', [568, 524]) {
    scale: 0.55,
    anim: motion.slideIn(0, 40, [568, 524], [0, -48]),
  },
  ui.text('intro_message', '', [568, 462], 20, palette.paper) {
    maxWidth: 900,
    anim: { opacity: motion.fadeIn(20, 50) },
  },
  slot(0, 'facebook'),
  slot(1, 'google_apple'),
  slot(2, 'twitter'),
  slot(3, 'guest'),
  accessPanel(tr),
]))
