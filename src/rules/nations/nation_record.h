// The nation record: one of the 100 powers of a scenario (a major power, a
// minor country or a creatable state) with everything the rules know of it:
// name and kind, status, treasury and manpower, political and victory points,
// its relation toward every nation, trade, force pool, prisoners, access, the
// bookkeeping of the turn, the int table addressed by slot, and the surrender
// and reactions blocks. The record is a file format: the scenario database,
// saved games and communication files hold raw images of it.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"
#include "rules/nations/nation_blocks.h"

namespace ardensk {

/// Relation code of one nation toward another (NATION.relation entries; a's
/// entry for b is a's code toward b).
enum RELATION_CODE : int {
    RELATION_NEUTRAL = 0,             ///< neutral, no tie
    RELATION_INFLUENCED = 1,          ///< influenced: a minor under a major's influence
    RELATION_ALLIED = 2,              ///< allied
    RELATION_FREE_STATE = 3,          ///< free state: a minor or creatable state held as a free state
    RELATION_DEPENDANT = 4,           ///< dependant: counted with 3 and 5 as a controlled nation; nothing writes it
    RELATION_CONQUERED = 5,           ///< conquered
    RELATION_WAR = 6,                 ///< at war
    RELATION_CALLED_TO_WAR = 8,       ///< called to war: the ally of an attacked nation
    RELATION_ENFORCED_ACCESS = 11,    ///< access enforced by a peace condition
    RELATION_DOW_PENDING = 12,        ///< declaration of war pending
    RELATION_DOW_WITHDRAWN = 13,      ///< declaration of war withdrawn
    RELATION_DOW_PENDING_ALLY = 14,   ///< declaration of war pending against an ally; the alliance breaks when it takes effect
    RELATION_ALLIANCE_REQUESTED = 15, ///< alliance requested, settled in the diplomacy phase
};

#pragma pack(push, 1)

/// One nation (40948 bytes). In use while id is not -1.
struct NATION {
    static constexpr int slot_count = 100;  ///< entries of the slot table, slots 0..99

    std::int32_t id;                        ///< the nation's own number 0..99, equal to its index; -1 = no nation
    char name[255];                         ///< name, zero-terminated ("France", "United States" ...); its first letters are the nation's short code
    std::int8_t kind;                       ///< NATION_KIND: 0 minor country, 1 major power, 2 creatable state
    char special_rules[17];                 ///< special-rule switches: char 0 '0' = none; char k (1..9) '1' or '2' = rule k on
    std::int8_t status;                     ///< NATION_STATUS: 0 normal, 1 out of the game, 3 created kingdom, 4/5 capital falling, 6 no home manpower
    std::uint8_t reserved_278[2];           ///< not used; kept as read
    std::int32_t patron_major;              ///< the major tied to this minor: bonuses while it controls the minor, kingdom money at year end
    std::int32_t kingdom_creation_pp;       ///< political points a major gains when it creates this kingdom
    std::int8_t seat;                       ///< seat number of the nation (its own index for nations 0..9); nothing reads it
    std::int8_t pp;                         ///< political points, 0..39
    std::int8_t manipulation_level;         ///< economic manipulation level for the next economic phase, 0..6 (3 neutral)
    std::uint8_t reserved_291[1];           ///< not used; kept as read
    std::int32_t vp;                        ///< victory points
    std::int32_t vp_needed;                 ///< victory points needed to win at the start of its economic phase
    std::int32_t money;                     ///< treasury in $
    std::int32_t enforced_peace[100];       ///< per partner: months of enforced peace, counted down at the month end
    std::int32_t debt_instalment[100];      ///< per creditor: money paid at each debts step
    std::int32_t manpower;                  ///< manpower available
    float spanish_gold;                     ///< Spanish gold gained in the last economic phase
    float manpower_modifier;                ///< manpower added by the economic modifier in the last economic phase
    std::uint8_t reserved_1116[4];          ///< not used; kept as read
    float patron_morale_bonus;              ///< morale bonus of the minor while patron_major controls it
    std::int8_t battle_bonus;               ///< battle-start bonus of the nation
    std::int8_t patron_move_bonus;          ///< movement bonus of the minor's corps while patron_major controls it
    std::int8_t alliance_number;            ///< a minor's number for alliance in diplomacy rolls
    std::int8_t influence_number;           ///< a minor's number for influence in diplomacy rolls
    std::int8_t relation[100];              ///< per partner: RELATION_CODE of this nation toward it
    std::int8_t trade[100];                 ///< per partner: 0 no trade, 1 trade, 6 a no-trade peace term imposed by that nation
    std::int8_t declared_war[100];          ///< per target: declaration code (12 or 14) recorded by the declare-war action; nothing reads it
    std::uint8_t reserved_1428[4152];       ///< not used; kept as read
    std::int32_t capital_area;              ///< area 0..849 of the capital; -1 = none
    std::int32_t pool_type[36];             ///< force pool: FACTOR_TYPE of each entry; -1 = free entry
    std::int32_t pool_qty[36];              ///< force pool: factors of each entry
    std::int32_t pool_turn[36];             ///< force pool: turn from which each entry is available; -1 = free entry
    std::uint8_t reserved_6016[4];          ///< not used; kept as read
    std::int32_t domestic_trade;            ///< domestic trade income in $ of the last economic phase
    std::int32_t previous_funds;            ///< treasury in $ before the last economic phase
    std::uint8_t reserved_6028[4];          ///< not used; kept as read
    std::int32_t play_order[6][2];          ///< per PHASE_GROUP: [g][0] non-zero for the holder of the move-order choice, [g][1] position 0..9 in the order of play
    std::uint8_t reserved_6080[96];         ///< not used; kept as read
    std::int32_t us_trade;                  ///< 1 when the nation trades with the United States
    std::int32_t manipulation_target[2];    ///< the two nations it manipulates economically this turn; -1 = none
    std::int32_t guerrilla_checked;         ///< 1 once the guerrilla check was rolled for the nation
    std::int32_t playback_direction;        ///< direction of the last replay of its moves; 1 after the turn reset
    std::int32_t reserved_6196;             ///< set to 0 by the turn reset; nothing reads it
    std::int32_t manipulation_money[2];     ///< money in $ committed to each manipulation target
    std::int32_t piracy_losses;             ///< money in $ lost to piracy in the last economic phase
    std::int32_t eln_result;                ///< last ELN roll: 1 success, 0 failure, -1 no roll
    std::int32_t free_state_color;          ///< colour with which the map hatches the areas of its free states
    std::int32_t debts_paid;                ///< instalments paid in the last debts step (negative)
    std::int32_t payments_received;         ///< instalments and transfers received in the last debts step
    std::int32_t american_trade;            ///< American trade income in $ of the last economic phase
    std::uint8_t reserved_6232[4];          ///< not used; kept as read
    std::int32_t manipulation_applied;      ///< manipulation level in force for the economic phase
    std::int32_t newly_controlled;          ///< 1 for a minor that came under a major's control this turn
    std::int32_t nuisance_from;             ///< on a computer-played major: the nation that last annoyed it with requests, whose alliance it weighs; -1 = none
    std::int32_t nuisance_rating;           ///< refused access requests this turn; a nuisance roll below it costs 1 PP
    std::int32_t kingdom_min_provinces;     ///< listed provinces a major must control before it may create this state
    std::int32_t reserved_6256;             ///< set to -1 by the turn reset and at the month end; nothing reads it
    std::int32_t awaiting_replies;          ///< questions sent to other players and not yet answered
    std::int32_t trade_refused;             ///< 1 after a trade offer of this nation was refused by rule; reset each turn
    std::int32_t vp_gain;                   ///< victory points from the political status table in the last economic phase
    std::int32_t vp_target;                 ///< standard victory-point target; the base of vp_needed
    std::int32_t vp_target_alternate;       ///< alternate victory-point target
    std::int32_t blocked_nations;           ///< on the United States: nations whose American trade Great Britain blocks
    std::int32_t mutual_dow;                ///< 1 when it and another nation pre-declared war on each other this turn
    std::int32_t cessions;                  ///< cessions made this turn
    std::int32_t pp_adjustment;             ///< political points to apply for this turn's diplomatic acts
    std::int32_t naval_warnings_off;        ///< 1 when the player switched the naval build warnings off
    std::int32_t bid_column;                ///< column of the nation in the bidding table
    std::int32_t captured_gold;             ///< gold captured in the last economic phase
    std::int32_t status_code;               ///< a minor's political status code 0..3 as last set by a change of control
    std::int32_t controller;                ///< a minor's controlling major as last set by a change of control; -1 = none
    std::int32_t minor_subsidies;           ///< minor subsidies in $ of the last economic phase
    std::int32_t color;                     ///< the nation's colour on the map
    std::int32_t kingdom_creator;           ///< the major that created this kingdom
    std::int32_t creation_rights[100];      ///< per major: -1 = that major may not create this creatable state
    std::int32_t kingdom_provinces[150];    ///< per province: 1 belongs to this creatable state, -1 not
    std::int32_t province_prev_owner[150];  ///< per province taken into this kingdom or free state: its previous owner
    std::int32_t prisoners[100][8];         ///< [nation][FACTOR_TYPE]: factors held as prisoners from that nation
    std::uint8_t reserved_11128[400];       ///< not used; kept as read
    std::int32_t access[100];               ///< per nation: ACCESS_KIND it holds into this nation's territory (0 none, 1 voluntary, 2 forced, 3..5 temporary)
    std::int32_t dow_received[100];         ///< per nation: > 0 when it declared war on this one this turn; -1 after the reset
    std::int32_t alliance_ban[100];         ///< per nation: months during which this nation may not ally with it
    std::int32_t royal_marriage[100];       ///< per nation: 1 = royal marriage with it
    std::int32_t peace_request[100];        ///< per nation: peace request state toward it (0 none, 1 conditional, 2 informal, 3 unconditional)

    // The slot table: 100 ints at 13528 + 4 x slot, read and written by slot
    // number as well as by the names below.
    std::int32_t saved_forces[8];           ///< slots 0..7: factors saved per FACTOR_TYPE when it leaves play, given back later
    std::int32_t access_asked;              ///< slot 8: bit n (nations 0..9) set while its request for access to nation n, sent by message, awaits the answer
    std::uint8_t reserved_13564[4];         ///< slot 9: not used; kept as read
    std::int32_t show_conquered;            ///< slot 10: map switch "Show Conquered" of its seat, 1 on
    std::int32_t show_free_states;          ///< slot 11: map switch "Show Free States", 1 on
    std::int32_t show_home_nation;          ///< slot 12: map switch "Show Home Nation", 1 on
    std::uint8_t reserved_13580[4];         ///< slot 13: not used; kept as read
    std::int32_t cede_province;             ///< slot 14: a province the computer player will cede in its economic phase; -1 = none
    std::int32_t cede_to;                   ///< slot 15: the nation that receives it; -1 = none
    std::int32_t fall_count;                ///< slot 16: counter kept by the resolution of falling nations
    std::int32_t debt_months[7];            ///< slots 17..23: per creditor major 0..6 the instalments still to pay
    std::uint8_t reserved_13624[12];        ///< slots 24..26: not used; kept as read
    std::int32_t log_mark;                  ///< slot 27: lines of the map's message log when its phase began
    std::int32_t phase_skip[5];             ///< slots 28..32: PHASE_SKIP flags (0 play, 1 skip once, 2 skip always) per phase group
    std::int32_t insurrection_areas[3];     ///< slots 33..35: areas chosen for insurrection; -1 = free
    std::int32_t insurrection_extra[3];     ///< slots 36..38: further insurrection ints, cleared with insurrection_areas
    std::int32_t dow_request;               ///< slot 39: the nation an allied player asked this computer nation to fight; -1 = none
    std::int32_t saved_player_type;         ///< slot 40: its seat's player type, kept over the land combat of an e-mail game
    std::int32_t xfer_start_money;          ///< slot 41: treasury in $ when the builds and transfers dialog opened
    std::int32_t xfer_start_manpower;       ///< slot 42: manpower when that dialog opened
    std::int32_t ai_campaign_target;        ///< slot 43: on France only, the computer's eastern campaign objective, 0 or 1
    std::int32_t ai_campaign_rolled;        ///< slot 44: on France only, 1 once the campaign objective was rolled
    std::int32_t war_commitment;            ///< slot 45: land factors the computer player means to commit against the major it last weighed for war
    std::int32_t withdrawal_mark;           ///< slot 46: 1 after the computer's France withdrew factors from this nation's front; 0 while French corps stand there
    std::int32_t pbem_phase_done;           ///< slot 47: e-mail and IP state of its part of the phase (0 open, 1 ended here, 2 received)
    std::int32_t capital_loss_pp;           ///< slot 48: political points lost while an enemy holds a capital
    std::int32_t second_capital_area;       ///< slot 49: area of a second capital; -1 = none
    std::int32_t exiles[7];                 ///< slots 50..56: per major 0..6 count of this nation's leaders sent into exile
    std::int32_t coalition_superior;        ///< slot 57: 1 while the land forces at war with France outweigh France's, as the computer's land and naval planners last judged for this nation; else 0
    std::int32_t special_counter;           ///< slot 58: a value of its own per nation (Prussia saved manpower, Great Britain subsidy ...)
    std::int32_t dominance;                 ///< slot 59: dominance level 0, 1 or 2 under the alternate dominant powers option
    std::int32_t ai_grand_strategy;         ///< slot 60: on France and Great Britain, a copy of AI_NATION.grand_strategy; -1 = undecided
    std::int32_t manpower_reserve;          ///< slot 61: Prussia's reserve manpower
    std::int32_t xfer_count;                ///< slot 62: transfers made since the builds and transfers dialog opened
    std::int32_t ai_money_balance;          ///< slot 63: the computer budget's money verdict, 1 surplus, -1 shortage, 0 none yet
    std::int32_t ai_manpower_balance;       ///< slot 64: its manpower verdict, 1 surplus, -1 shortage, 0 none yet
    std::int32_t ai_supply_estimate;        ///< slot 65: on a major, the supply money in $ its last computer budget kept back
    std::int32_t amphib_embark_area;        ///< slot 66: area of the fleet the computer player chose for this phase's invasion of a minor by sea, -1 none; its transport capacity limits pool additions there; also 0/1 from the naval planner
    std::uint8_t reserved_13796[132];       ///< slots 67..99: not used; kept as read

    std::int32_t transfer_to[100];          ///< per nation: pending money transfer to it in $, stored negative
    std::int32_t us_trade_denied[100];      ///< on Great Britain: 1 = it denies that nation American trade
    SURRENDER_TERMS surrender_terms;        ///< peace and surrender settings toward each loser 0..9
    REACTIONS reactions;                    ///< standing diplomatic reactions

    /// True while the record holds a nation.
    bool in_use() const { return id != -1; }

    /// Empties the record: all bytes zero and id -1 (no nation, empty name).
    void clear();

    /// Zero-terminates every text field (after a read).
    void terminate_texts();

    /// The int of the slot table at slot 0..99; 0 for any other slot.
    std::int32_t slot_value(int slot) const;

    /// Sets the int of the slot table at slot 0..99; other slots are ignored.
    void set_slot_value(int slot, std::int32_t value);
};

#pragma pack(pop)

/// Entries of the force pool (NATION.pool_type, pool_qty, pool_turn).
inline constexpr int kNationPoolEntries = static_cast<int>(sizeof(NATION::pool_type) / sizeof(NATION::pool_type[0]));

ARDENSK_CHECK_SIZE(NATION, 40948);
ARDENSK_CHECK_OFFSET(NATION, id, 0);
ARDENSK_CHECK_OFFSET(NATION, name, 4);
ARDENSK_CHECK_OFFSET(NATION, kind, 259);
ARDENSK_CHECK_OFFSET(NATION, special_rules, 260);
ARDENSK_CHECK_OFFSET(NATION, status, 277);
ARDENSK_CHECK_OFFSET(NATION, reserved_278, 278);
ARDENSK_CHECK_OFFSET(NATION, patron_major, 280);
ARDENSK_CHECK_OFFSET(NATION, kingdom_creation_pp, 284);
ARDENSK_CHECK_OFFSET(NATION, seat, 288);
ARDENSK_CHECK_OFFSET(NATION, pp, 289);
ARDENSK_CHECK_OFFSET(NATION, manipulation_level, 290);
ARDENSK_CHECK_OFFSET(NATION, reserved_291, 291);
ARDENSK_CHECK_OFFSET(NATION, vp, 292);
ARDENSK_CHECK_OFFSET(NATION, vp_needed, 296);
ARDENSK_CHECK_OFFSET(NATION, money, 300);
ARDENSK_CHECK_OFFSET(NATION, enforced_peace, 304);
ARDENSK_CHECK_OFFSET(NATION, debt_instalment, 704);
ARDENSK_CHECK_OFFSET(NATION, manpower, 1104);
ARDENSK_CHECK_OFFSET(NATION, spanish_gold, 1108);
ARDENSK_CHECK_OFFSET(NATION, manpower_modifier, 1112);
ARDENSK_CHECK_OFFSET(NATION, reserved_1116, 1116);
ARDENSK_CHECK_OFFSET(NATION, patron_morale_bonus, 1120);
ARDENSK_CHECK_OFFSET(NATION, battle_bonus, 1124);
ARDENSK_CHECK_OFFSET(NATION, patron_move_bonus, 1125);
ARDENSK_CHECK_OFFSET(NATION, alliance_number, 1126);
ARDENSK_CHECK_OFFSET(NATION, influence_number, 1127);
ARDENSK_CHECK_OFFSET(NATION, relation, 1128);
ARDENSK_CHECK_OFFSET(NATION, trade, 1228);
ARDENSK_CHECK_OFFSET(NATION, declared_war, 1328);
ARDENSK_CHECK_OFFSET(NATION, reserved_1428, 1428);
ARDENSK_CHECK_OFFSET(NATION, capital_area, 5580);
ARDENSK_CHECK_OFFSET(NATION, pool_type, 5584);
ARDENSK_CHECK_OFFSET(NATION, pool_qty, 5728);
ARDENSK_CHECK_OFFSET(NATION, pool_turn, 5872);
ARDENSK_CHECK_OFFSET(NATION, reserved_6016, 6016);
ARDENSK_CHECK_OFFSET(NATION, domestic_trade, 6020);
ARDENSK_CHECK_OFFSET(NATION, previous_funds, 6024);
ARDENSK_CHECK_OFFSET(NATION, reserved_6028, 6028);
ARDENSK_CHECK_OFFSET(NATION, play_order, 6032);
ARDENSK_CHECK_OFFSET(NATION, reserved_6080, 6080);
ARDENSK_CHECK_OFFSET(NATION, us_trade, 6176);
ARDENSK_CHECK_OFFSET(NATION, manipulation_target, 6180);
ARDENSK_CHECK_OFFSET(NATION, guerrilla_checked, 6188);
ARDENSK_CHECK_OFFSET(NATION, playback_direction, 6192);
ARDENSK_CHECK_OFFSET(NATION, reserved_6196, 6196);
ARDENSK_CHECK_OFFSET(NATION, manipulation_money, 6200);
ARDENSK_CHECK_OFFSET(NATION, piracy_losses, 6208);
ARDENSK_CHECK_OFFSET(NATION, eln_result, 6212);
ARDENSK_CHECK_OFFSET(NATION, free_state_color, 6216);
ARDENSK_CHECK_OFFSET(NATION, debts_paid, 6220);
ARDENSK_CHECK_OFFSET(NATION, payments_received, 6224);
ARDENSK_CHECK_OFFSET(NATION, american_trade, 6228);
ARDENSK_CHECK_OFFSET(NATION, reserved_6232, 6232);
ARDENSK_CHECK_OFFSET(NATION, manipulation_applied, 6236);
ARDENSK_CHECK_OFFSET(NATION, newly_controlled, 6240);
ARDENSK_CHECK_OFFSET(NATION, nuisance_from, 6244);
ARDENSK_CHECK_OFFSET(NATION, nuisance_rating, 6248);
ARDENSK_CHECK_OFFSET(NATION, kingdom_min_provinces, 6252);
ARDENSK_CHECK_OFFSET(NATION, reserved_6256, 6256);
ARDENSK_CHECK_OFFSET(NATION, awaiting_replies, 6260);
ARDENSK_CHECK_OFFSET(NATION, trade_refused, 6264);
ARDENSK_CHECK_OFFSET(NATION, vp_gain, 6268);
ARDENSK_CHECK_OFFSET(NATION, vp_target, 6272);
ARDENSK_CHECK_OFFSET(NATION, vp_target_alternate, 6276);
ARDENSK_CHECK_OFFSET(NATION, blocked_nations, 6280);
ARDENSK_CHECK_OFFSET(NATION, mutual_dow, 6284);
ARDENSK_CHECK_OFFSET(NATION, cessions, 6288);
ARDENSK_CHECK_OFFSET(NATION, pp_adjustment, 6292);
ARDENSK_CHECK_OFFSET(NATION, naval_warnings_off, 6296);
ARDENSK_CHECK_OFFSET(NATION, bid_column, 6300);
ARDENSK_CHECK_OFFSET(NATION, captured_gold, 6304);
ARDENSK_CHECK_OFFSET(NATION, status_code, 6308);
ARDENSK_CHECK_OFFSET(NATION, controller, 6312);
ARDENSK_CHECK_OFFSET(NATION, minor_subsidies, 6316);
ARDENSK_CHECK_OFFSET(NATION, color, 6320);
ARDENSK_CHECK_OFFSET(NATION, kingdom_creator, 6324);
ARDENSK_CHECK_OFFSET(NATION, creation_rights, 6328);
ARDENSK_CHECK_OFFSET(NATION, kingdom_provinces, 6728);
ARDENSK_CHECK_OFFSET(NATION, province_prev_owner, 7328);
ARDENSK_CHECK_OFFSET(NATION, prisoners, 7928);
ARDENSK_CHECK_OFFSET(NATION, reserved_11128, 11128);
ARDENSK_CHECK_OFFSET(NATION, access, 11528);
ARDENSK_CHECK_OFFSET(NATION, dow_received, 11928);
ARDENSK_CHECK_OFFSET(NATION, alliance_ban, 12328);
ARDENSK_CHECK_OFFSET(NATION, royal_marriage, 12728);
ARDENSK_CHECK_OFFSET(NATION, peace_request, 13128);
ARDENSK_CHECK_OFFSET(NATION, saved_forces, 13528);
ARDENSK_CHECK_OFFSET(NATION, access_asked, 13560);
ARDENSK_CHECK_OFFSET(NATION, reserved_13564, 13564);
ARDENSK_CHECK_OFFSET(NATION, show_conquered, 13568);
ARDENSK_CHECK_OFFSET(NATION, show_free_states, 13572);
ARDENSK_CHECK_OFFSET(NATION, show_home_nation, 13576);
ARDENSK_CHECK_OFFSET(NATION, reserved_13580, 13580);
ARDENSK_CHECK_OFFSET(NATION, cede_province, 13584);
ARDENSK_CHECK_OFFSET(NATION, cede_to, 13588);
ARDENSK_CHECK_OFFSET(NATION, fall_count, 13592);
ARDENSK_CHECK_OFFSET(NATION, debt_months, 13596);
ARDENSK_CHECK_OFFSET(NATION, reserved_13624, 13624);
ARDENSK_CHECK_OFFSET(NATION, log_mark, 13636);
ARDENSK_CHECK_OFFSET(NATION, phase_skip, 13640);
ARDENSK_CHECK_OFFSET(NATION, insurrection_areas, 13660);
ARDENSK_CHECK_OFFSET(NATION, insurrection_extra, 13672);
ARDENSK_CHECK_OFFSET(NATION, dow_request, 13684);
ARDENSK_CHECK_OFFSET(NATION, saved_player_type, 13688);
ARDENSK_CHECK_OFFSET(NATION, xfer_start_money, 13692);
ARDENSK_CHECK_OFFSET(NATION, xfer_start_manpower, 13696);
ARDENSK_CHECK_OFFSET(NATION, ai_campaign_target, 13700);
ARDENSK_CHECK_OFFSET(NATION, ai_campaign_rolled, 13704);
ARDENSK_CHECK_OFFSET(NATION, war_commitment, 13708);
ARDENSK_CHECK_OFFSET(NATION, withdrawal_mark, 13712);
ARDENSK_CHECK_OFFSET(NATION, pbem_phase_done, 13716);
ARDENSK_CHECK_OFFSET(NATION, capital_loss_pp, 13720);
ARDENSK_CHECK_OFFSET(NATION, second_capital_area, 13724);
ARDENSK_CHECK_OFFSET(NATION, exiles, 13728);
ARDENSK_CHECK_OFFSET(NATION, coalition_superior, 13756);
ARDENSK_CHECK_OFFSET(NATION, special_counter, 13760);
ARDENSK_CHECK_OFFSET(NATION, dominance, 13764);
ARDENSK_CHECK_OFFSET(NATION, ai_grand_strategy, 13768);
ARDENSK_CHECK_OFFSET(NATION, manpower_reserve, 13772);
ARDENSK_CHECK_OFFSET(NATION, xfer_count, 13776);
ARDENSK_CHECK_OFFSET(NATION, ai_money_balance, 13780);
ARDENSK_CHECK_OFFSET(NATION, ai_manpower_balance, 13784);
ARDENSK_CHECK_OFFSET(NATION, ai_supply_estimate, 13788);
ARDENSK_CHECK_OFFSET(NATION, amphib_embark_area, 13792);
ARDENSK_CHECK_OFFSET(NATION, reserved_13796, 13796);
ARDENSK_CHECK_OFFSET(NATION, transfer_to, 13928);
ARDENSK_CHECK_OFFSET(NATION, us_trade_denied, 14328);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms, 14728);
ARDENSK_CHECK_OFFSET(NATION, reactions, 27248);

// The blocks' fields at their places in the nation record.
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.surrender_mode, 14728);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.separate_peace_allowed, 14768);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.term_rows, 15168);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.term_ticks, 16368);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.corps_to_remove, 17568);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.corps_ticks, 18768);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.leaders_to_remove, 19968);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.leader_ticks, 21168);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.fleets_to_remove, 22368);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.fleet_ticks, 23568);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.provinces_to_annex, 24768);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.province_ticks, 25968);
ARDENSK_CHECK_OFFSET(NATION, surrender_terms.offers, 27168);
ARDENSK_CHECK_OFFSET(NATION, reactions.accept_control, 27248);
ARDENSK_CHECK_OFFSET(NATION, reactions.alliance, 27348);
ARDENSK_CHECK_OFFSET(NATION, reactions.allies_to_call, 27448);
ARDENSK_CHECK_OFFSET(NATION, reactions.answer_calls, 37448);
ARDENSK_CHECK_OFFSET(NATION, reactions.minor_support, 38448);
ARDENSK_CHECK_OFFSET(NATION, reactions.withdraw_dows, 39448);
ARDENSK_CHECK_OFFSET(NATION, reactions.grant_access, 40448);
ARDENSK_CHECK_OFFSET(NATION, reactions.trade_requests, 40548);
ARDENSK_CHECK_OFFSET(NATION, reactions.reserved_13400, 40648);

inline void NATION::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    id = -1;
}

inline void NATION::terminate_texts()
{
    terminate_text(name);
    terminate_text(special_rules);
}

inline std::int32_t NATION::slot_value(int slot) const
{
    std::int32_t value = 0;
    if (slot >= 0 && slot < slot_count) {
        const unsigned char* table = reinterpret_cast<const unsigned char*>(this) + offsetof(NATION, saved_forces);
        std::memcpy(&value, table + 4 * slot, sizeof value);
    }
    return value;
}

inline void NATION::set_slot_value(int slot, std::int32_t value)
{
    if (slot >= 0 && slot < slot_count) {
        unsigned char* table = reinterpret_cast<unsigned char*>(this) + offsetof(NATION, saved_forces);
        std::memcpy(table + 4 * slot, &value, sizeof value);
    }
}

}  // namespace ardensk
