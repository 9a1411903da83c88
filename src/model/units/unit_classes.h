// What kind of counter a unit is, its special-unit codes, and the choice of
// the class a new counter is made from.
#pragma once

namespace ardensk {

/// What every unit of a class is (UNIT_CLASS.kind). A unit's kind is always
/// read through its class.
enum UNIT_CLASS_KIND : int {
    UNIT_KIND_CORPS = 0,     ///< land unit
    UNIT_KIND_FLEET = 1,
    UNIT_KIND_GARRISON = 2,  ///< city garrison
    UNIT_KIND_DEPOT = 3,     ///< supply depot
    UNIT_KIND_LEADER = 5,    ///< 4 is not used
};

/// Special units, read from COUNTER.type_code by unit_has_special_type.
enum SPECIAL_UNIT_TYPE : int {
    SPECIAL_COSSACK = 1,
    SPECIAL_FREIKORPS = 2,
    SPECIAL_GUERRILLA = 3,
    SPECIAL_FEUDAL = 4,
    SPECIAL_INSURRECTION = 5,
    SPECIAL_NO_FACTOR_TRANSFER = 6,  ///< a unit that factor transfers leave out
    SPECIAL_GLORY_LEADER = 7,        ///< a leader whose victories earn its nation a political point
    SPECIAL_CAVALRY_LEADER = 8,      ///< a leader shown with " (Cav!)"
};

/// The kind of the unit's class; -1 when the unit number or its class index
/// addresses no class.
int unit_kind(int unit);

/// True when the unit is in use and its class is of `kind`.
bool unit_is_kind(int unit, int kind);

/// The class a new unit of the nation is made from: for a leader (and a
/// depot) the first class of that kind, otherwise the first class whose
/// maxima fit the factor type (guard, infantry, cavalry, heavy or light
/// ships, or transports alone). Minor countries share the classes of the
/// first minor that has any. -1 when none fits.
int find_unit_class(int nation, int class_kind, int factor_type);

/// The garrison class of the nation: a major's own, otherwise the first one
/// of any minor country or creatable state. -1 when none.
int find_garrison_class(int nation);

/// True when a counter's one-byte class field can name the class.
bool class_fits_counter(int class_index);

/// 1 when the unit has the special type, else 0 (also for a free slot).
int unit_has_special_type(int unit, int special_type);

}  // namespace ardensk
