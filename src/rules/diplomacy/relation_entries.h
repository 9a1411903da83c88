// One nation's own entries toward another (its relation, the access it
// grants, trade and trade requests, the cession it was asked for), each
// changed with the records marked for the next communication file.
#pragma once

namespace ardensk {

/// The nation's relation entry toward the other := code (a RELATION_CODE;
/// the other's entry toward it stays), the nation marked changed. Nothing
/// when either is not a nation number 0..99, here and below.
void set_relation_toward(int nation, int other, int code);

/// The host grants the guest voluntary access (1) into its territory, the
/// host marked changed.
void grant_access(int host, int guest);

/// The holder's trade request toward the other := value (1 request or
/// allow trade, 0 not), the holder marked changed.
void set_trade_request(int holder, int other, int value);

/// The nation takes back its trade requests toward every nation it now
/// trades with (0 each); the nation is marked changed even when none.
void withdraw_trade_requests(int nation);

/// The cession the nation agreed to make at the next economic phase: the
/// province and its receiver (both -1 once the cession is settled); the
/// nation marked changed.
void set_cession_request(int nation, int province, int receiver);

}  // namespace ardensk
