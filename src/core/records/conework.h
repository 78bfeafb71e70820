#pragma once
// Words of the work record of a cone-to-cylinder junction (CompWork): the cylinder's record
// in words 1 to 120, the cone's in 121 to 240 (cone word w at 120 + w).

#include <cstddef>

namespace kalvo::conework {

inline constexpr std::size_t CylInsideDia = 1;
inline constexpr std::size_t CylJointEff = 2;
inline constexpr std::size_t CylThk = 4;
inline constexpr std::size_t CylOutsideDia = 5;
inline constexpr std::size_t CylAllowable = 6;
inline constexpr std::size_t CylRadiography = 12;
inline constexpr std::size_t CylCorrosion = 13;
inline constexpr std::size_t CylMaterial = 14;
inline constexpr std::size_t CylColdStress = 41;  // the cylinder's allowable stress, cold
inline constexpr std::size_t CylAllowance = 43;
inline constexpr std::size_t CylWord44 = 44;  // handed to the result record; meaning not given
inline constexpr std::size_t CylBasis = 47;
inline constexpr std::size_t CylWord48 = 48;  // handed to the result record; meaning not given
inline constexpr std::size_t ConeJointEff = 122;
inline constexpr std::size_t ConeReqThk = 123;
inline constexpr std::size_t ConeThk = 124;
inline constexpr std::size_t ConeAllowable = 126;
inline constexpr std::size_t ConeWord13 = 133;  // handed to the result record; meaning not given
inline constexpr std::size_t ConeMaterial = 134;
inline constexpr std::size_t ConeColdStress = 161;  // the cone's allowable stress, cold
inline constexpr std::size_t LimitAngle = 154;  // limit angle of the junction (degrees)
inline constexpr std::size_t JunctionQ = 155;
inline constexpr std::size_t ConeF1 = 157;
inline constexpr std::size_t ConeG1 = 158;
inline constexpr std::size_t CylDiameterE = 159;
inline constexpr std::size_t ConeAllowance = 163;
inline constexpr std::size_t ConeBasis = 167;
inline constexpr std::size_t ConeWord48 = 168;  // handed to the result record; meaning not given

}  // namespace kalvo::conework

// The layout of CompWork as the head-side junction steps load it (word numbers).
namespace kalvo::conework {
inline constexpr long CylRecordFirst = 1;  // the cylinder's record, words 1 to 120
inline constexpr long CylRecordWords = 120;
inline constexpr long CoverRecordFirst = 121;  // the cover's record from word 121: 120 words of
inline constexpr long FrontCoverWords = 120;   //   the front cover, 150 of the rear one
inline constexpr long RearCoverWords = 150;
inline constexpr long CylCalcThk = 3;  // the cylinder's calculated thickness
}  // namespace kalvo::conework
