#pragma once
// The tube-to-tubesheet joint pages of the UHX tubesheet reports: the joint type of the unit
// with its column of the joint tables, and the expanded-joint pages (the interface pressure
// of the joint by friction and heat, V_MB0121, or by residual and thermal pressure, V_MB0156
// and V_MB0157). Every value comes from TshJointCom as the joint calculation left it; the
// report passes the two values it takes from elsewhere (the expanded length and the
// tubesheet temperature of its governing case).

#include <string_view>

namespace kalvo {

struct Engine;

namespace uhxreport {

// The joint type code jt (TshJointCom word 23, its whole part, 1 when below 1) and its
// column m of the joint tables (entry jt of the order list 10, 9, 8, 2, 1, 7, 6, 5, 4, 3);
// m is 0 when jt lies beyond the list or its entry outside columns 1 to 10: the rows of
// that column then print 0.
struct JointColumn {
    long type = 1;
    long column = 0;
};
JointColumn jointColumn(Engine& e);

// The label of the joint type, 40 characters: the vocabulary item of the code (14 + code,
// code 10 its own item); a code above 10, below 0 or not a number has no label (blank).
std::string_view jointTypeText(Engine& e);

// V_MB0121 (joint method 3): the joint data with the expanded length and the temperature
// the report gives, the interface pressures, the shear limit and the note.
void frictionJointPage(Engine& e, std::string_view pageCode, float expandedLength,
                       float temperature);
// V_MB0156 (any other method): the joint data with the tube inside diameter, the mean
// radius, the temperature the report gives and the ambient one, up to the first interface
// pressure; V_MB0157 ends it with the second pressure, the sum, the shear limit and the note.
void residualJointPage(Engine& e, std::string_view pageCode, float temperature);
void residualJointPageEnd(Engine& e, std::string_view pageCode);

}  // namespace uhxreport
}  // namespace kalvo
