// The peer-to-peer session service used by network play: providers, one
// session of two players, guaranteed delivery of byte blocks, and the events
// player-added, player-deleted and message, all delivered on the main thread.
// The ENet implementation lives beside this header and arrives with network play.
#pragma once
