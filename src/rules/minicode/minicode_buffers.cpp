/*
 * Keeps recorded commands in fixed per-seat buffers, where a record is free while its slot is -1.
 * Adding finds a place through slot_for, fills the record and returns its index; clearing and
 * counting walk the same records. Totals over the seats skip nations that are not major powers,
 * though mc_add itself accepts a command for a valid seat of either sort.
 */
#include "rules/minicode/minicode_buffers.h"

#include <algorithm>
#include <cstring>

#include "model/queries/nation_queries.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// Null means the nation has no seat; callers test for it before touching a record.
MinicodeBuffer* seat_buffer(int nation)
{
    return minicode.valid_index(nation) ? &minicode[nation] : nullptr;
}

// The record a new command goes into: the earlier setup of the same unit
// for a kind-11 command, else the first free record; -1 when none.
int slot_for(const MinicodeBuffer& buffer, const MinicodeCommand& command)
{
    // The match is looked for before a free record, so unit 42 recorded in slot 3 goes back to
    // slot 3 even when the buffer is full.
    if (command.kind == MC_KIND_UNIT_SETUP) {
        for (int i : buffer.used_indices())
            if (buffer[i].kind == MC_KIND_UNIT_SETUP && buffer[i].arg[0] == command.arg[0]) return i;
    }
    for (int i = 0; i < MinicodeBuffer::size; ++i)
        if (!buffer.used(i)) return i;
    return -1;
}

}  // namespace

int mc_valid_kind(int kind) { return kind >= 0 && kind <= kMinicodeHighestKind ? 1 : 0; }

void mc_clear(int nation)
{
    MinicodeBuffer* buffer = seat_buffer(nation);
    if (buffer == nullptr) return;
    for (MINICODE& record : *buffer) {
        // MINICODE::clear zeroes the whole record, so the tail is saved first and put back.
        const std::int32_t tail[2] = {record.tail[0], record.tail[1]};
        record.clear();
        record.tail[0] = tail[0];
        record.tail[1] = tail[1];
    }
}

int mc_clear_all()
{
    for (int nation = 0; nation < kMinicodeSeats; ++nation)
        if (is_major_power(nation)) mc_clear(nation);
    return 0;
}

int mc_count(int nation)
{
    const MinicodeBuffer* buffer = seat_buffer(nation);
    return buffer == nullptr ? 0 : buffer->count_used();
}

int mc_count_all()
{
    int count = 0;
    for (int nation = 0; nation < kMinicodeSeats; ++nation)
        if (is_major_power(nation)) count += mc_count(nation);
    return count;
}

int mc_last_used_slot(int nation)
{
    const MinicodeBuffer* buffer = seat_buffer(nation);
    if (buffer == nullptr) return -1;
    for (int i = MinicodeBuffer::size - 1; i >= 0; --i)
        if (buffer->used(i)) return i;
    return -1;
}

int mc_add(int nation, const MinicodeCommand& command)
{
    MinicodeBuffer* buffer = seat_buffer(nation);
    if (buffer == nullptr) return kMinicodeBufferFull;
    const int slot = slot_for(*buffer, command);
    if (slot < 0) return kMinicodeBufferFull;
    // Checked after the slot, so a bad kind with a full buffer gives kMinicodeBufferFull; nothing
    // has been written yet.
    if (mc_valid_kind(command.kind) == 0) return kMinicodeInvalidKind;
    MINICODE& r = (*buffer)[slot];
    r.slot = slot;
    r.kind = command.kind;
    for (int i = 0; i < kMinicodeArgs; ++i) r.arg[i] = command.arg[i];
    r.real_value = command.real_value;
    r.area = command.area;
    r.area_slot = command.area_slot;
    r.unit_class = command.unit_class;
    r.nation = command.nation;
    r.flag = static_cast<std::uint8_t>(command.flag);
    r.extra = command.extra;
    r.tail[0] = 0;
    r.tail[1] = 0;
    std::memset(r.text, 0, sizeof r.text);
    // At most 254 of the 255 bytes are copied, so a zero from the memset ends the text.
    std::memcpy(r.text, command.text.data(), std::min(command.text.size(), sizeof r.text - 1));
    return slot;
}

}  // namespace ardensk
