// The named numbers of the classic scenario (Europe, 1805): the minor
// nations, areas, provinces, units and years that its fixed rules name, so
// that every rule says "kLisbon" where it means area 77. The major powers
// are MAJOR_FRANCE .. MAJOR_AUSTRIA of rules/nations/nation_codes.h.
#pragma once

namespace ardensk {

// Minor nations and creatable states (NATION records 7..78).
inline constexpr int kPortugal = 7;   ///< a minor at every start, though it has seat 7
inline constexpr int kMorocco = 11;   ///< a minor of Spain's sphere
inline constexpr int kHolland = 15;   ///< a minor with a navy of its own
inline constexpr int kDenmark = 33;   ///< decides the Baltic blocks with Sweden
inline constexpr int kFinland = 34;   ///< only Russia may invade it
inline constexpr int kSweden = 35;    ///< decides the Baltic blocks with Denmark
inline constexpr int kNorway = 36;    ///< may be held conquered by Denmark
inline constexpr int kEgypt = 40;     ///< a minor of Turkey's group
inline constexpr int kSyria = 41;     ///< a minor of Turkey's group
inline constexpr int kArabia = 42;    ///< a minor of Turkey's group
inline constexpr int kPoland = 63;    ///< the creatable state named "Poland"

// Areas (AINFO records). Where a minor and its capital share a name
// (Gibraltar, Malta, Tunis, Tripoli), the name here is the area's.
inline constexpr int kEnglishChannel = 12;  ///< sea
inline constexpr int kBadajoz = 37;
inline constexpr int kSeville = 59;
inline constexpr int kMadrid = 70;  ///< Spain's capital
inline constexpr int kLisbon = 77;  ///< Portugal's capital and port
inline constexpr int kCadiz = 79;   ///< Spain's home port
inline constexpr int kGibraltar = 80;
inline constexpr int kToulon = 93;
inline constexpr int kParis = 107;  ///< France's capital
inline constexpr int kBrest = 117;
inline constexpr int kKent = 121;
inline constexpr int kLondon = 122;  ///< Great Britain's capital and home port
inline constexpr int kStettin = 146;
inline constexpr int kBerlin = 147;  ///< Prussia's capital
inline constexpr int kDanzig = 154;
inline constexpr int kStrasbourg = 168;
inline constexpr int kVienna = 169;  ///< Austria's capital
inline constexpr int kLemberg = 197;
inline constexpr int kMinsk = 216;
inline constexpr int kIsmail = 222;
inline constexpr int kSevastopol = 223;
inline constexpr int kKiev = 225;
inline constexpr int kSmolensk = 229;
inline constexpr int kVilna = 244;
inline constexpr int kNarva = 269;
inline constexpr int kStPetersburg = 272;  ///< Russia's alternate capital and Baltic base
inline constexpr int kNovgorod = 279;
inline constexpr int kMoscow = 311;  ///< Russia's capital
inline constexpr int kMagdeburg = 410;
inline constexpr int kHolstein = 415;
inline constexpr int kCopenhagen = 416;
inline constexpr int kBreslau = 417;
inline constexpr int kMunich = 424;
inline constexpr int kLinz = 425;
inline constexpr int kTangier = 432;
inline constexpr int kTunis = 462;
inline constexpr int kTripoli = 463;
inline constexpr int kAlexandria = 513;
inline constexpr int kGaza = 520;
inline constexpr int kAcre = 522;
inline constexpr int kConstantinople = 572;  ///< Turkey's capital
inline constexpr int kJassy = 582;
inline constexpr int kBucharest = 584;
inline constexpr int kBosnia = 617;
inline constexpr int kVenice = 647;
inline constexpr int kHelsingfors = 654;
inline constexpr int kStockholm = 665;
inline constexpr int kChristiania = 696;
inline constexpr int kKattegat = 697;   ///< sea
inline constexpr int kTheSound = 703;   ///< sea
inline constexpr int kMalta = 729;
inline constexpr int kGulfOfSidra = 730;  ///< sea
inline constexpr int kWarsaw = 763;  ///< Poland's capital
inline constexpr int kKalisz = 765;
inline constexpr int kPillau = 768;
inline constexpr int kLubeck = 773;
inline constexpr int kWismar = 774;
inline constexpr int kRostock = 775;
inline constexpr int kStralsund = 776;

// Provinces (PROVINCE records).
inline constexpr int kSouthPrussia = 79;  ///< Poland's province; Warsaw's city follows it
inline constexpr int kMuscovy = 96;       ///< Russia's core, never ceded
inline constexpr int kSmolenskProvince = 106;

// Units (COUNTER records) that the scenario's rules name.
inline constexpr int kPrussianFirstCorps = 123;
inline constexpr int kAustrianFirstCorps = 228;

// Years of the calendar that the rules name.
inline constexpr int k1805 = 1805;  ///< the opening year
inline constexpr int k1806 = 1806;
inline constexpr int k1807 = 1807;
inline constexpr int k1810 = 1810;
inline constexpr int k1811 = 1811;
inline constexpr int k1812 = 1812;  ///< an alternative start year
inline constexpr int k1813 = 1813;  ///< an alternative start year
inline constexpr int k1814 = 1814;
inline constexpr int k1815 = 1815;

}  // namespace ardensk
