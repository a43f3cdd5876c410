// The components that screens are made of, with the plain nodes of nodes.libsonnet. `pos` is a component's centre.
local motion = import 'motion.libsonnet';
local nodes = import 'nodes.libsonnet';
local palette = import 'palette.libsonnet';

local middle(size) = [size[0] / 2, size[1] / 2];
local glowMargin = 16;
local titleColours = { primary: palette.night, accent: palette.night, gold: palette.night, plain: palette.white };

nodes {
  // Surfaces.
  backdrop(name='backdrop', image='ui/sky.png'):: $.sprite(name, image, $.centre),
  // Where a backdrop's twinkling squares go; it turns their pale grey into the sky's blue.
  squares:: $.node('Squares') { color: '#3FA8FF', opacity: 170, z: 1 },
  // `kind` is glass, solid (hides what is behind it), pink or gold.
  glass(name, pos, size, kind='glass'):: $.sliced(name, 'ui/panel_' + kind + '.png', pos, size, 24),
  // A dark recess for a value, a field or a list.
  well(name, pos, size):: $.sliced(name, 'ui/well.png', pos, size, 10),
  // A flat plate with the cut corner, in any colour.
  plate(name, pos, size, colour):: $.sliced(name, 'ui/plate.png', pos, size, 10) { color: colour },
  // A line that fades out towards both ends.
  rule(name, pos, width, colour=palette.steel):: $.sprite(name, 'ui/rule.png', pos) { size: [width, 2], color: colour },
  glow(name, pos, size, colour=palette.cyan)::
    $.sprite(name, 'ui/glow.png', pos) + $.additive { size: size, color: colour },
  ring(name, pos, diameter, colour=palette.cyan)::
    $.sprite(name, 'ui/ring.png', pos) { scale: diameter / 240, color: colour },
  // Dims the screen and swallows its touches; oversized, so that it still covers it inside a scaled parent.
  veil(name='veil', pos=[0, 0])::
    $.panel(name, pos, [1500, 900]) + $.centred { fill: palette.night + 'C4', touch: true },

  // Marks.
  icon(name, icon, pos, size=24, colour=palette.pale)::
    $.sprite(name, 'ui/icon/' + icon + '.png', pos) { size: [size, size], color: colour },
  // `currency` is zd or form.
  currency(name, currency, pos, size=28):: $.sprite(name, 'ui/' + currency + '.png', pos) { size: [size, size] },

  // A popup's root, to be placed at the screen's centre; `children` count from there and are direct children.
  // Frames 0 to 30 open it and 31 to `closed` close it. `header` names a title text, if it should have one.
  popup(size, children, header=null, title='', closed=40)::
    local top = size[1] / 2;
    local heading = [
      $.heading(header, title, [0, top - 36], 26, palette.cyan) { maxWidth: size[0] - 64 },
      $.rule('header_rule', [0, top - 68], size[0] - 32, palette.slate),
    ];
    $.root([$.veil(), $.glass('window', [0, 0], size, 'solid')] + (if header == null then [] else heading) + children) {
      anim: {
        opacity: motion.fadeIn(0, 10) + motion.fadeOut(31, closed),
        scale: motion.popIn(0, 18, 0.88) + motion.tween(31, closed, 1, 0.94, 'in'),
      },
    },

  // The node on which CUiEffect plays a button's press, release and cancel. Its tracks do not depend on its size,
  // so `effectLayout` serves every button, under whatever file name the code asks for.
  effect(name, pos, size, colour=palette.cyan)::
    local light(part) = $.sliced(part, 'ui/button_glow.png', [0, 0], [side + 2 * glowMargin for side in size], 32)
                        + $.additive { color: colour, opacity: 0 };
    $.node(name, pos, [light('glow'), light('ripple')]),

  local effectFile(size, glow, ripple) =
    local parts = $.effect('', [0, 0], size).children;
    $.root([parts[0] { anim: { opacity: glow } }, parts[1] { anim: ripple }]),
  local ripple(from, to) = {
    opacity: [[from - 1, 0, 'step']] + motion.fadeOut(from, to),
    scaleX: motion.tween(from, to, 1, 1.12),
    scaleY: motion.tween(from, to, 1, 1.4),
  },
  // Press 1 to 40 (looped), release 41 to 60, cancel 61 to 70.
  effectLayout(size=[176, 52]):: effectFile(
    size, motion.pulse(1, 40, 255, 150) + motion.fadeOut(41, 60) + motion.tween(61, 70, 110, 0), ripple(41, 60)
  ),
  // For the sign-in screen: idle 30 to 200 (looped), press 201 to 260 (looped), release 261 to 275.
  loginEffectLayout(size=[176, 52]):: effectFile(
    size, motion.pulse(30, 200, 0, 70) + motion.pulse(201, 260, 255, 150) + motion.fadeOut(261, 275), ripple(261, 275)
  ),

  // `kind` is primary (cyan), accent (pink), gold or plain (glass). `effect` names its effect node. The title is the
  // button's own unless `label` names a text child to carry it. Add children with `{ children+: [...] }`.
  button(name, pos, size=[176, 52], title='', kind='primary', effect=null, label=null, fontSize=20):: {
    type: 'button',
    name: name,
    pos: pos,
    size: size,
    image: 'ui/button_' + kind + '.png',
    pressed: 'ui/button_' + kind + '_pressed.png',
    disabled: 'ui/button_disabled.png',
    slice: 16,
    text: if label == null then title else '',
    font: 'fonts/display.ttf',
    fontSize: fontSize,
    textColor: titleColours[kind],
    children:
      (if effect == null then [] else [$.effect(effect, middle(size), size)])
      + (if label == null then []
         else [$.heading(label, title, middle(size), fontSize, titleColours[kind]) { maxWidth: size[0] - 24 }]),
  },
  // Its effect node holds the caption `label`, and a hidden twin LABEL_0 that the code fills too.
  captionedButton(name, effect, label, pos, kind, size=[192, 52], fontSize=20)::
    local base = $.button(name, pos, size, kind=kind, effect=effect);
    local caption = $.heading(label, '', [0, 0], fontSize, base.textColor) { maxWidth: size[0] - 24 };
    base { children: [base.children[0] { children+: [caption, caption + $.hidden { name: label + '_0' }] }] },
  iconButton(name, icon, pos, side=52, kind='plain', effect=null)::
    $.button(name, pos, [side, side], kind=kind, effect=effect)
    { children+: [$.icon('icon', icon, [side / 2, side / 2], side / 2, titleColours[kind])] },
  // A button that draws nothing but its children.
  touchArea(name, pos, size, children=[]):: { type: 'button', name: name, pos: pos, size: size, children: children },
  // For a touch area that has no other way of answering a press.
  litWhenPressed:: { pressed: 'ui/pressed.png', slice: 10 },

  // Controls.
  checkBox(name, pos)::
    { type: 'checkbox', name: name, pos: pos, image: 'ui/check_off.png', checked: 'ui/check_on.png' },
  toggle(name, pos):: $.checkBox(name, pos) { image: 'ui/toggle_off.png', checked: 'ui/toggle_on.png' },
  slider(name, pos, width, percent=50):: {
    type: 'slider',
    name: name,
    pos: pos,
    size: [width, 12],
    image: 'ui/track.png',
    bar: 'ui/bar_cyan.png',
    thumb: 'ui/thumb.png',
    slice: [6, 0, 6, 0],
    percent: percent,
  },
  // A gauge is a `track` and, after it, a `bar` of the same place and size. `colour` is cyan, pink, gold or white.
  track(name, pos, size):: $.sliced(name, 'ui/track.png', pos, size, [6, 0, 6, 0]),
  bar(name, pos, size, colour='cyan', percent=0)::
    $.track(name, pos, size) { type: 'bar', image: 'ui/bar_' + colour + '.png', percent: percent },
  gauge(name, pos, size, colour='cyan', percent=0)::
    [$.track(name + '_track', pos, size), $.bar(name, pos, size, colour, percent)],
  // Put a `well` behind it.
  field(name, pos, size, placeholder='', fontSize=22):: $.text(name, '', pos, fontSize) {
    type: 'field',
    size: size,
    valign: 'middle',
    placeholder: placeholder,
    placeholderColor: palette.slate,
  },
}
