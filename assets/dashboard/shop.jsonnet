// The shop board: four tabs over a window that shows the banner or the items, and what the currencies are for.
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local left = 216, width = 888, centreX = left + width / 2;
local listY = 304, listHeight = 352, tabSize = [216, 48];

local tabs = [['membership', 'lock'], ['skins', 'lock'], ['tools', 'edit'], ['render', 'orbit']];
local tab(index, entry) = ui.checkBox('button_' + entry[0], [left + 108 + 224 * index, 520]) {
  size: tabSize,
  image: 'dashboard/tab_off.png',
  checked: 'dashboard/shop_tab_on.png',
  slice: 16,
  opacity: if entry[1] == 'lock' then 120 else 255,
  children: [
    ui.icon('icon', entry[1], [32, 24], 22, palette.paper),
    ui.heading('label', '', [120, 24], 18) { maxWidth: 144, spacing: 1 },
  ],
};

// A locked tab is translucent, and the stars must not shine through its caption.
local lockedGrounds = [ui.plate('ground_' + i, tab(i, tabs[i]).pos, [212, 40], palette.navy) for i in [0, 1]];

// Vacant places, which the rows cover from the left.
local shelf = [ui.sprite('place_' + i, 'dashboard/vacant.png', [135 + 250 * i, listHeight / 2]) for i in [0, 1, 2, 3]];

local note(currency, x) = [
  ui.glass(currency + '_window', [x + 218, 72], [436, 80], if currency == 'zd' then 'gold' else 'glass'),
  ui.currency(currency + '_coin', currency, [x + 44, 72], 44),
  ui.paragraph(currency + '_note', '', [x + 248, 72], [328, 60], 17) { align: 'left' },
];

local priceY = -124;
local payment(currency) = ui.node(currency + '_payment', [0, priceY], [
  ui.currency('coin', currency, [-68, 0], 28),
  ui.heading(currency + '_payment_text', '', [12, 0], 24, palette.currency[currency]) { maxWidth: 120 },
]);

{
  'shop.csb': ui.root(lockedGrounds + std.mapWithIndex(tab, tabs) + [
    ui.glass('window', [centreX, listY], [width, listHeight]),
    // The banner's pages cover this greeting.
    ui.node('shop_main_eventpic', [centreX, listY], [
      ui.icon('bag', 'shop', [0, 40], 72, palette.cyan),
      ui.text('welcome', '', [0, -40], 22, palette.paper),
    ]),
    ui.scroll('item_scroll', [left + 1, listY - listHeight / 2], [width - 2, listHeight], shelf + [
      ui.node('shop_scroll_node', [0, listHeight / 2]),
    ]) { direction: 'horizontal' },
  ] + note('zd', left) + note('form', left + 452)),

  // The whole card is the button.
  'shop_item_node.csb': ui.root([
    ui.button('button', [0, 0], [232, 320], kind='plain'),
    ui.node('item_icon_node', [0, 78]) { scale: 1.1 },
    ui.heading('item_name', '', [0, -12], 22) { maxWidth: 204 },
    ui.paragraph('item_detail', '', [0, -60], [200, 60], 15, palette.pale),
    ui.well('price_well', [0, priceY], [200, 44]),
    payment('zd'),
    payment('form'),
  ]),

  'dashboard/vacant.png': svg.picture(228, 316, [
    svg.cutRect(1, 1, 226, 314, 12, svg.fill(palette.night, 0.25) + svg.stroke(palette.steel) { stroke_dasharray: 6 }),
    icons.draw('orbit', 114, 158, 64, palette.steel, 1),
  ]),
  'dashboard/shop_tab_on.png': svg.picture(tabSize[0], tabSize[1], [
    svg.linear('lit', [[0, palette.blue, 0.15], [1, '#1CB9E8', 0.6]]),
    svg.cutRect(1, 1, tabSize[0] - 2, tabSize[1] - 2, 14, svg.fill(svg.url('lit')) + svg.stroke(palette.cyan, 1.5)),
  ]),
}
