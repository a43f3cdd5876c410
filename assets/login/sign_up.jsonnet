// The sign-up's popups. They are low enough to stay on screen when the scene rises for an on-screen keyboard.
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local size = [600, 368];

// The label is a child of the effect node, so that the code finds it there.
local answer(name, x, kind, effect, label, colour) =
  local button = ui.button(name, [x, -126], [200, 52], kind=kind, effect=effect);
  local title = ui.heading(label, '', [0, 0], 20, colour) { maxWidth: 176 };
  button { children: [button.children[0] { children+: [title] }] };

local answers(yes, no) = [
  answer('02_no', -112, 'plain', 'button_no_animation', no, palette.white),
  answer('02_yes', 112, 'primary', 'button_yes_animation', yes, palette.night),
];

local entry(icon, y, maxLength) = [
  ui.well('field_well', [0, y], [440, 64]),
  ui.icon('field_icon', icon, [-190, y], 22, palette.cyan),
  ui.field('name_textfield', [0, y], [336, 64], fontSize=26) { align: 'center', maxLength: maxLength },
];

local note(name, y, colour=palette.pale) = ui.text(name, '', [0, y], 18, colour) { maxWidth: 536 };
local fault(name, y=-38) = note(name, y, palette.red);

{
  'login_scene/02_entername.csb': ui.popup(size, header='02_header_text', children=entry('edit', 52, 24) + [
    ui.node('warn_node', children=[note('warn_character', -22), note('warn_letters', -52)]),
    ui.node('error_node', children=[fault('error_used'), fault('error_maximum'), fault('error_minimum')]) + ui.hidden,
    ui.node('error_word', children=[fault('error_cannot')]) + ui.hidden,
  ] + answers('ok_text', 'cancel_text')),

  'login_scene/03_namecheck.csb': ui.popup(size, header='03_header_text', children=[
    ui.glow('name_glow', [0, 44], [480, 130], palette.blue) { opacity: 130 },
    ui.heading('name_label', '', [0, 44], 48) { maxWidth: 520 },
    ui.paragraph('warn_notchange', '', [0, -42], [520, 56], 18, palette.pale),
  ] + answers('yes_text', 'no_text')),
} + ui.localizedByFolder('login_scene/05_email', function(tr) ui.popup(
  size, header='05_header_text', title=tr('E-MAIL', '이메일', 'メールアドレス'), children=entry('mail', 8, 128) + [
    ui.paragraph('email_purpose', '', [0, 78], [536, 52], 18, palette.pale),
    ui.node('error_node', children=[fault('error_used', -58)]) + ui.hidden,
  ] + answers('yes_text', 'no_text')
))
