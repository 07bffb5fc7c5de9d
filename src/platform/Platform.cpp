// The phone's platform side on a desktop; grows with the online services.
namespace platform {}
