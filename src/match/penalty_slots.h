// The 13 penalty slots every player carries, in their fixed order.
#pragma once

enum TPenaltySlot : int {
  slotBlockChange = 0,
  slotMove = 1,
  slotRotate = 2,
  slotDance = 3,
  slotPochi = 4,     // forced drops
  slotOchi = 5,      // drop when the block sinks too low
  slotChika = 6,     // lower spawn row
  slotKura = 7,      // dark field
  slotSema = 8,      // narrow field
  slotDai = 9,       // big blocks
  slotMushi = 10,    // swallowed keys
  slotHaya = 11,     // fast fall
  slotGokyukei = 12  // restricted keys
};
