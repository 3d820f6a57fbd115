object A: T
  object B: T
  end
  Left = 1
end
