object A: T
end
object B: T
end
