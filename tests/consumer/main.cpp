// A tiny host built against the installed package: creates its global interface, builds a one-line
// sketch, initializes an engine on it and prints the number of dimension points found.
#include <iostream>
#include <memory>

#include <vemo/vemo.h>

namespace {

class ConsumerHost : public Vemo::GlobalInterface {
public:
    void hostOperation() override {}
};

}  // namespace

int main()
{
    ConsumerHost host;
    auto view = std::make_shared<Vemo::View>();
    const auto start = Vemo::View::makePoint(view, KrGePoint3d(0.0, 0.0, 0.0), 0);
    const auto end = Vemo::View::makePoint(view, KrGePoint3d(10.0, 0.0, 0.0), 1);
    Vemo::View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), 2);

    Vemo::DimensionEngine engine(view);
    engine.initialize();
    const auto& viewData = engine.viewChainInfo().viewData;
    const std::size_t points = viewData.empty() ? 0 : viewData.front().getDimensionPoints().size();
    std::cout << "dimension points: " << points << "\n";
    return points == 2 ? 0 : 1;
}
