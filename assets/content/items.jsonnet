// The shop: what it sells, the texts and the icons. The game knows each purchase by its item's id;
// the server finds the price by `goods` and `amount`.
local art = import 'lib/art.libsonnet';
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local text(en, ko, ja) = { en: en, ko: ko, ja: ja };
local category = { membership: 1, tools: 3, render: 4 };
local firstTextId = { name: 0, about: 100 };
local iconSize = 128;

local medallion(colour, content) = [
  svg.haze(0, 0, 64, 64, colour, 0.6),
  svg.circle(0, 0, 48, svg.fill(palette.navy) + svg.stroke(palette.steel, 4)),
  content,
];

// The ring fills with the length of the pass.
local passIcon(icon, colour, days) = medallion(colour, [
  svg.glowing(2, svg.arc(0, 0, 48, 0, { '7': 120, '30': 240, '90': 359.9 }['' + days], svg.outline(colour, 4))),
  icons.draw(icon, 0, -15, 38, colour),
  svg.text(0, 32, '' + days, 28, svg.fill(palette.white)),
]);

local chartPass(id, days, price) = {
  id: id,
  category: category.membership,
  goods: 'freechart',
  amount: days,
  price: price,
  name: text('All Charts: ' + days + ' Days', '모든 채보 ' + days + '일', '全譜面パス ' + days + '日'),
  about: text('Play every chart, EXTRA included.', 'EXTRA를 포함한 모든 채보를 플레이할 수 있어요.', 'EXTRAも全譜面遊び放題'),
  icon: passIcon('unlock', palette.pink, days),
};

local songPass(id, days, price) = {
  id: id,
  category: category.membership,
  goods: 'freesong',
  amount: days,
  price: price,
  name: text('All Songs: ' + days + ' Days', '모든 곡 ' + days + '일', '全曲パス ' + days + '日'),
  about: text('Play every EASY and CORE chart.', '모든 곡의 EASY와 CORE 채보를 플레이할 수 있어요.', 'EASYとCOREが遊び放題'),
  icon: passIcon('music', palette.cyan, days),
};

local nicknameChange = {
  id: 7,
  category: category.tools,
  goods: 'nick',
  amount: 1,
  price: 100,
  name: text('Nickname Change', '닉네임 변경', 'ニックネーム変更'),
  about: text('A new name. Your records stay.', '기록은 그대로, 이름만 새롭게.', '記録はそのまま、名前を新しく。'),
  icon: medallion(palette.green, icons.draw('edit', 0, 0, 52, palette.green)),
};

// `heap` places the crystals of the icon: [x, y, scale], from back to front.
local formPack(id, form, price, heap) = {
  id: id,
  category: category.render,
  goods: 'form',
  amount: form,
  price: price,
  name: text(form + ' Form', form + ' Form', form + ' Form'),
  about: text('For charts, the generator and synthesis.', '채보 해금, 아바타 생성과 합성에 사용해요.', '譜面の解放、アバターの生成と合成に。'),
  icon: [svg.haze(0, 0, 64, 64, palette.blue, 0.7), [svg.at(at[0], at[1], art.currency.form, at[2]) for at in heap]],
};

local items = [
  chartPass(1, 7, 150),
  chartPass(2, 30, 450),
  chartPass(3, 90, 1100),
  songPass(4, 7, 80),
  songPass(5, 30, 240),
  songPass(6, 90, 600),
  nicknameChange,
  formPack(13, 2100, 50, [[0, 0, 1.4]]),
  formPack(14, 4200, 100, [[24, 12, 1.05], [-14, -4, 1.4]]),
  formPack(15, 21000, 480, [[0, -20, 1.25], [-26, 22, 1.15], [26, 22, 1.15]]),
  formPack(16, 42000, 900, [[-30, -28, 0.9], [30, -28, 0.9], [-36, 28, 1], [36, 28, 1], [0, 2, 1.7]]),
];

local iconStem(item) = 'shop_item_' + item.goods + '_' + item.amount;

{
  'server/items.json': [
    {
      idx: item.id,
      name_idx: firstTextId.name + item.id,
      information_idx: firstTextId.about + item.id,
      category: item.category,
      filename: iconStem(item),
      iszd: true,
      price: item.price,
      goods: item.goods,
      amount: item.amount,
    }
    for item in items
  ],
  'server/texts/items.json': {
    item: { ['' + (firstTextId[part] + item.id)]: item[part] for item in items for part in ['name', 'about'] },
  },
} + { [iconStem(item) + '.png']: svg.centred(iconSize, iconSize, item.icon) for item in items }
