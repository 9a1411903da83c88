// A stand-in for an external combat system in the tests: given the battle
// file and the results file, it writes the results file as the battle
// file with the defender as winner and every infantry count halved.
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    std::ifstream in(argv[1]);
    std::ofstream out(argv[2]);
    if (!in || !out) return 3;
    std::string line;
    while (std::getline(in, line)) {
        if (line == "~w") line = "~w1";
        else if (line.rfind("~i", 0) == 0) line = "~i" + std::to_string(std::stoi(line.substr(2)) / 2);
        out << line << '\n';
    }
    return out ? 0 : 4;
}
