/*
 * Builds the application from the arguments and exits with exec's result.
 */
#include "app/app.h"

int main(int argc, char** argv) {
    app::App application(argc, argv);
    return app::App::exec();
}
