// The network buffer file a machine that joins a game over the network
// leaves in ".\commout" for the host: its seat, written by the players
// screen's join. Handing it to the host is left to the players.
#pragma once

#include <string>

namespace ardensk {

/// The game path of the network buffer file.
inline constexpr const char* kIpBufferPath = ".\\commout\\ipbuffer.ip";

/// True when `address` can name a host: 1 to 253 letters, digits, '.', '-',
/// ':', '[' or ']' (a name, an IPv4 or an IPv6 address).
bool is_host_address(const std::string& address);

/// Opens the network buffer file for reading and checks that it is the
/// buffer of `nation`'s seat, meant for the host at `host_address`: 1 when
/// it is, 0 when the address cannot name a host or the file is missing,
/// damaged, of another kind or of another seat. Reads nothing else and
/// changes nothing; the address never becomes part of a path.
int open_ip_buffer_file(int nation, const std::string& host_address);

}  // namespace ardensk
