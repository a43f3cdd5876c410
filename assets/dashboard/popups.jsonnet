// The logout question, the purchase and the nickname change.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local button(name, effect, pos, kind) = ui.captionedButton(name, effect, 'purchase_text', pos, kind);
local ok(pos, kind='primary') = button('button_ok', 'button_ok_animation', pos, kind);
local cancel(y) = button('button_cancel', 'cancel_animation', [-108, y], 'plain');

local unit(name, pos) =
  ui.node(name, pos, [ui.currency(currency + '_headericon', currency, [0, 0], 26) for currency in ['zd', 'form']]);
local priceLine(name, y, size, colour) = [
  ui.text(name + '_label', '', [-272, y], 19, palette.pale) + ui.left,
  ui.heading(name + '_numb', '', [236, y], size, colour) + ui.right,
  unit(name + '_unit', [260, y]),
];

local itemName = ui.heading('shop_item_name', '', [-128, 128], 28) + ui.left { maxWidth: 416 };
local itemLine(name, y, height, size, colour) =
  ui.paragraph(name, '', [80, y], [416, height], size, colour) { align: 'left' };

local purchase = ui.popup([656, 480], header='shop_header_text', children=[
  ui.well('icon_well', [-224, 84], [144, 144]),
  ui.node('shop_item_icon_node', [-224, 84]),
  ui.node('item_normal', children=[
    itemName,
    itemLine('shop_item_detail', 84, 48, 18, palette.paper),
    itemLine('refundwarning_text', 36, 40, 15, palette.pink),
  ]),
  ui.node('item_namereset', children=[
    itemName,
    ui.caption('username_label', '', [-128, 80]) + ui.left,
    ui.heading('username_text', '', [-128, 44], 34, palette.cyan) + ui.left { maxWidth: 416 },
  ]),
  ui.well('bill', [0, -64], [592, 112]),
  ui.rule('bill_rule', [0, -62], 560),
] + priceLine('originalprice', -36, 22, palette.paper) + priceLine('totalprice', -91, 30, palette.gold) + [
  // Tickets and discounts, which the shop hides.
  ui.text('ticket_label', '', [-272, -136], 14) + ui.left,
  ui.slider('ticket_slider', [-96, -136], 128),
  ui.text('ticket_numb', '0', [0, -136], 14),
  ui.text('discount_label', '', [96, -136], 14),
  ui.text('discount_numb', '0', [224, -136], 14),
  unit('discount_unit', [260, -136]),
  cancel(-180),
  button('button_purchase', 'purchase_animation', [108, -180], 'primary'),
]);

local nameError(name) = ui.text(name, '', [0, -36], 18, palette.red);

local nameEntry = ui.popup([600, 360], header='namereset_headertext', children=[
  ui.well('field_well', [0, 52], [472, 64]),
  ui.icon('pen', 'edit', [204, 52], 24, palette.cyan),
  ui.field('name_textfield', [0, 52], [472, 64], fontSize=28) { align: 'center' },
  ui.node('warn_node', children=[
    ui.text('warn_letters', '', [0, -12], 18, palette.paper),
    ui.text('warn_character', '', [0, -42], 18, palette.pale) { maxWidth: 536 },
  ]),
  ui.node('error_node', children=std.map(nameError, ['error_used', 'error_maximum', 'error_minimum'])) + ui.hidden,
  ui.node('error_word', children=[nameError('error_cannot')]) + ui.hidden,
  cancel(-120),
  ok([108, -120]),
]);

local nameSuccess = ui.popup([600, 360], header='namereset_headertext', children=[
  ui.text('success_text', '', [0, 68], 20, palette.paper) { maxWidth: 536 },
  ui.glow('aura', [0, -4], [560, 150], palette.blue) { anim: { opacity: motion.tween(8, 28, 0, 200) } },
  ui.heading('canceled_text', '', [0, -4], 48) { maxWidth: 520, anim: { scale: motion.popIn(6, 28) } },
  ui.button('Button_1', [0, -120], [192, 52]),
  ui.heading('continue_text', '', [0, -120], 20, palette.night) { maxWidth: 168 },
]);

{
  'warning_popup/logout_popup.csb': ui.popup([600, 328], header='system_header_text', children=[
    ui.text('logout_maintext', '', [0, 48], 24) { maxWidth: 536 },
    ui.paragraph('logout_subtext', '', [0, -14], [520, 64], 18, palette.pink),
    cancel(-104),
    ok([108, -104], 'accent'),
  ]),
  'item_purchase_node.csb': purchase,
  'namereset_enter.csb': nameEntry,
  'namereset_success.csb': nameSuccess,
}
